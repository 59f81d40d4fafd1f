/*
 * Rounds through floor and remainder, which also holds below zero.
 */
#include "Redondeo.h"

#include <cmath>

namespace zefrona {

int MasCercano(double x) {
    const double abajo = std::floor(x);
    const double resto = x - abajo;
    double elegido = abajo;
    if (resto > 0.5) {
        elegido = abajo + 1.0;
    } else if (resto == 0.5) {
        // -1.5 has floor -2, already even, and stays there; -0.5 has floor -1 and goes up to 0.
        elegido = std::fmod(abajo, 2.0) == 0.0 ? abajo : abajo + 1.0;
    }
    return static_cast<int>(elegido);
}

} // namespace zefrona
