#pragma once

#include <QIcon>

namespace zefrona::ui {

// El icono del juego en todos sus tamaños, de 16 a 256 píxeles.
QIcon IconoDelJuego();

} // namespace zefrona::ui
