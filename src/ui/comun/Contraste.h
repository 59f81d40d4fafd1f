#pragma once

#include <QColor>

namespace zefrona::ui {

// Cuánto se distinguen dos colores, de 1 (iguales) a 21 (negro y blanco): el cociente de sus
// luminancias relativas más 0,05, como lo miden las pautas de accesibilidad WCAG.
double Contraste(const QColor& uno, const QColor& otro);

} // namespace zefrona::ui
