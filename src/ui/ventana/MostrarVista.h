#pragma once

#include "ControlesForm1.h"
#include "game/VistaJuego.h"

namespace zefrona::ui::ventana {

// Copia la vista del juego a los controles: textos y fondos de las celdas, las dos líneas, las
// opciones, lo habilitado, los temporizadores y la caja de trucos. Solo toca lo que cambió: un
// temporizador que ya late sigue con su ritmo.
void MostrarVista(const VistaJuego& vista, ControlesForm1& controles);

} // namespace zefrona::ui::ventana
