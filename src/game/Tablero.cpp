/*
 * Clears cell text in place, one cell number at a time.
 */
#include "Tablero.h"

#include "Celdas.h"

namespace zefrona {

void Tablero::VaciarJugables() {
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        (*this)(FilaDe(k), ColumnaDe(k)).clear();
    }
}

} // namespace zefrona
