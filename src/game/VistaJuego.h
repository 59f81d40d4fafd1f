#pragma once

#include "Celdas.h"

#include <array>
#include <string>

namespace zefrona {

// El fondo de una celda: los dos colores del sistema y las dos marcas de tiro.
enum class Fondo { CaraBoton, Menu, Rojo, Azul };

struct VistaCelda {
    std::string Texto;
    zefrona::Fondo Fondo = zefrona::Fondo::CaraBoton;

    bool operator==(const VistaCelda&) const = default;
};

// Lo que la ventana muestra y las reglas cambian: los textos y colores de ambas rejillas, las
// dos líneas de estado, los botones de opción, lo habilitado, los temporizadores y la caja de
// trucos. La ventana lo copia a sus controles; no guarda reglas propias.
struct VistaJuego {
    std::array<VistaCelda, CeldasPorRejilla> Label1{}; // rejilla de la computadora
    std::array<VistaCelda, CeldasPorRejilla> Label2{}; // rejilla del jugador
    std::string lblEstado;
    std::string lblMensajes;

    std::array<bool, 5> OpcionHabilitada{true, true, true, true, true};
    int OpcionElegida = 1; // 1..5, o 0 si ninguna; sale de TamanoBarco

    bool Check1Habilitado = true;
    bool Check2Habilitado = true;

    bool Timer1Activo = false;
    bool Timer2Activo = false;
    // Cada vez que las reglas arrancan Timer1, aunque ya latiera: vuelve a contar desde cero.
    unsigned Timer1Arranques = 0;

    bool mnuCheatsVisible = false;
    bool Text1Visible = false;
    bool Command1Visible = false;

    bool operator==(const VistaJuego&) const = default;
};

} // namespace zefrona
