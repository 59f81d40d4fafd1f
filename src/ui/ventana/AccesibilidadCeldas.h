#pragma once

#include "ControlesForm1.h"
#include "game/VistaJuego.h"

namespace zefrona::ui {
class Form1;
}

namespace zefrona::ui::ventana {

// Para los lectores de pantalla, cada celda se llama como su texto, tal cual se ve (" 3", "H 3",
// "."), y se describe en palabras con su rejilla, su fila y su columna. Todo sale de la vista,
// nunca del tablero: la flota escondida de la computadora no se filtra.
void DescribirCeldas(const VistaJuego& vista, ControlesForm1& c);

// Nombra los dibujos y deja las celdas al día cada vez que la ventana muestra la vista.
void SeguirConAccesibilidad(Form1& ventana);

} // namespace zefrona::ui::ventana
