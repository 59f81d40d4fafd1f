#pragma once

// Las frases con que el aviso para los lectores de pantalla dice lo que cambió a la vista.
#include "DescripcionCelda.h"
#include "game/VistaJuego.h"

#include <optional>
#include <string>

namespace zefrona {

// La celda que tiene el foco del teclado, si alguna lo tiene.
struct CeldaEnFoco {
    Flota bando;
    int celda;
};

// Quién dice lo que muestra la celda del foco cuando cambia: el aviso, o el lector mismo, que dice
// el nombre nuevo de la celda que tiene el foco.
enum class FocoCambiado { LoDiceElAviso, LoDiceSuNombre };

// Lo que cambió a la vista entre dos momentos, dicho en una frase para quien no ve la ventana:
// la celda del cursor si cambió y el aviso la dice (solo lo que muestra: quien la tiene sabe
// dónde está), la única
// celda que cambió en una rejilla, el barco que se eligió solo, y las dos líneas de estado.
// La celda de un tiro que el renglón de mensajes nombra ("Mi tiro es: 5,7") se dice por lo que
// muestra, sin repetir dónde cayó, y no se dice si el renglón leído en la misma frase ya dio el
// resultado (". Le erré"). Vacía si no cambió nada que decir. Sale solo de las vistas: lo que el
// tablero esconde no llega aquí.
std::string CambiosALeer(const VistaJuego& antes, const VistaJuego& ahora,
                         std::optional<CeldaEnFoco> foco,
                         FocoCambiado focoCambiado = FocoCambiado::LoDiceElAviso);

} // namespace zefrona
