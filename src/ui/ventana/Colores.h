#pragma once

#include "game/VistaJuego.h"

#include <QColor>

class QPalette;

namespace zefrona::ui::ventana {

// Los colores fijos de la ventana.
inline constexpr QRgb Azul = 0x0000ff;
inline constexpr QRgb Rojo = 0xff0000;

// El fondo de una celda. Cara de botón y barra de menús son colores del sistema: se leen de la
// paleta en el momento de dibujar.
QColor ColorDeFondo(zefrona::Fondo fondo, const QPalette& paleta);

// El color de la barra de menús del sistema.
QColor ColorDeMenu();

} // namespace zefrona::ui::ventana
