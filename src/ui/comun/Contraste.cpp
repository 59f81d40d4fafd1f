#include "Contraste.h"

#include <algorithm>
#include <cmath>

namespace zefrona::ui {

namespace {

// Un canal de sRGB, de 0 a 1, llevado a luz lineal.
double Lineal(double canal) {
    return canal <= 0.04045 ? canal / 12.92 : std::pow((canal + 0.055) / 1.055, 2.4);
}

double Luminancia(const QColor& color) {
    return 0.2126 * Lineal(color.redF()) + 0.7152 * Lineal(color.greenF()) +
           0.0722 * Lineal(color.blueF());
}

} // namespace

double Contraste(const QColor& uno, const QColor& otro) {
    const double a = Luminancia(uno);
    const double b = Luminancia(otro);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace zefrona::ui
