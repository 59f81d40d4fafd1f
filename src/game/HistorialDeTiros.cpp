/*
 * Stores shots in a vector indexed by turn, grown on demand and searched linearly.
 */
#include "HistorialDeTiros.h"

#include <algorithm>

namespace zefrona {

void HistorialDeTiros::Vaciar() {
    casillas_.assign(CasillasIniciales, Tiro{});
}

void HistorialDeTiros::Anotar(std::size_t casilla, Tiro tiro) {
    if (casilla >= casillas_.size()) {
        // Writing slot 66 of a fresh history grows it to 67; skipped slots would stay at (0, 0).
        casillas_.resize(casilla + 1);
    }
    casillas_[casilla] = tiro;
}

bool HistorialDeTiros::Contiene(int fila, int columna) const {
    return std::any_of(casillas_.begin(), casillas_.end(), [&](const Tiro& tiro) {
        return tiro.Fila == fila && tiro.Columna == columna;
    });
}

} // namespace zefrona
