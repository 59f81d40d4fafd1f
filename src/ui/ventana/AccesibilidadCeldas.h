#pragma once

#include "ControlesForm1.h"
#include "game/CambiosALeer.h"
#include "game/DescripcionCelda.h"
#include "game/VistaJuego.h"

#include <QObject>

namespace zefrona::ui::ventana {

class Anunciador;

// Para los lectores de pantalla: cada celda es un botón que se llama con su frase en palabras
// ("Tus barcos, fila 1, columna 2: agua") y cuyo texto es el de la celda tal cual se ve. Cada
// vez que la ventana muestra la vista, un aviso dice lo que cambió a la vista. Todo sale de la
// vista, nunca del tablero: la flota escondida de la computadora no se filtra. Las cajas de
// mensajes que se abren una tras otra se leen enteras (CajaTrasCaja).
class AccesibilidadCeldas final : public QObject {
    Q_OBJECT

public:
    // La vista es la que la ventana muestra, y vive tanto como ella.
    AccesibilidadCeldas(ControlesForm1& controles, const VistaJuego& vista, QWidget& ventana);

    // Llamar cada vez que la vista pasó a los controles, con la celda que tiene el foco.
    void VistaMostrada(std::optional<CeldaEnFoco> foco);

    // Llamar cuando una flecha chocó con el borde: el cursor no se movió, el aviso repite la
    // celda.
    void ContraElBorde(Bando bando, int celda);

private:
    ControlesForm1& c_;
    const VistaJuego& vista_;
    VistaJuego anterior_;
    Anunciador* anunciador_;
};

} // namespace zefrona::ui::ventana
