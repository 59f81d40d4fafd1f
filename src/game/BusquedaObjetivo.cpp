/*
 * Picks the computer's next shot by drawing cells until one is absent from the shot history. Each
 * round pumps the event queue first, then takes a fresh snapshot of the fired cells, and that
 * snapshot decides between the hunt window, the inner block and a pick from whatever is left. The
 * two exhaustion checks keep the random draws from repeating forever over cells already used. The
 * caller gets the cell back and nothing is recorded here.
 */
#include "BusquedaObjetivo.h"

#include "Celdas.h"
#include "HistorialDeTiros.h"
#include "Redondeo.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zefrona {

namespace {

using Disparadas = std::array<bool, CeldasPorRejilla>;

// Unwritten history slots read as (0, 0), so that cell is marked even before the first shot.
Disparadas CeldasDisparadas(const HistorialDeTiros& historial) {
    Disparadas disparadas{};
    for (std::size_t i = 0; i < historial.Casillas(); ++i) {
        const Tiro& tiro = historial[i];
        if (EnRejilla(tiro.Fila, tiro.Columna)) {
            disparadas[NumeroDeCelda(tiro.Fila, tiro.Columna)] = true;
        }
    }
    return disparadas;
}

bool InteriorAgotado(const Disparadas& disparadas) {
    for (int fila = 1; fila <= 8; ++fila) {
        for (int columna = 1; columna <= 8; ++columna) {
            if (!disparadas[NumeroDeCelda(fila, columna)]) {
                return false;
            }
        }
    }
    return true;
}

// Cells off the grid count as spent: around a centre of (0, 9) only rows 0..1 and columns 8..9 are
// examined.
bool VentanaAgotada(const Disparadas& disparadas, int filaCentro, int columnaCentro) {
    for (int fila = filaCentro - 1; fila <= filaCentro + 1; ++fila) {
        for (int columna = columnaCentro - 1; columna <= columnaCentro + 1; ++columna) {
            if (EnRejilla(fila, columna) && !disparadas[NumeroDeCelda(fila, columna)]) {
                return false;
            }
        }
    }
    return true;
}

std::optional<Tiro> CualquierCeldaLibre(const Disparadas& disparadas, FuenteAzar& azar) {
    std::vector<int> libres;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        if (!disparadas[k]) {
            libres.push_back(k);
        }
    }
    if (libres.empty()) {
        return std::nullopt;
    }
    // With 35 free cells a draw of 0.5 gives 17.5, truncated to index 17. The check below keeps
    // the index inside the list should the product round up to its size.
    auto i = static_cast<std::size_t>(azar.Siguiente() * static_cast<double>(libres.size()));
    if (i >= libres.size()) {
        i = libres.size() - 1;
    }
    return Tiro{static_cast<std::uint8_t>(FilaDe(libres[i])),
                static_cast<std::uint8_t>(ColumnaDe(libres[i]))};
}

} // namespace

std::optional<Tiro> BuscarObjetivo(const EstadoJuego& estado, const Controles& casillas,
                                   FuenteAzar& azar, const BombearYSeguir& bombear) {
    for (;;) {
        if (!bombear()) {
            return std::nullopt;
        }
        // La dificultad y la caza se leen de nuevo en cada intento: la cola recién bombeada
        // pudo cambiarlas.
        const Disparadas disparadas = CeldasDisparadas(estado.HistorialTiros);
        const bool cazar = casillas.DificultadAlta() && estado.Cazando &&
                           !VentanaAgotada(disparadas, estado.UltimaFila, estado.UltimaColumna);
        int fila = 0;
        int columna = 0;
        if (cazar) {
            // Una celda fuera de la rejilla se vuelve a sacar entera, cola incluida.
            do {
                if (!bombear()) {
                    return std::nullopt;
                }
                fila = MasCercano(2 * azar.Siguiente()) + estado.UltimaFila - 1;
                columna = MasCercano(2 * azar.Siguiente()) + estado.UltimaColumna - 1;
            } while (!EnRejilla(fila, columna));
        } else if (!InteriorAgotado(disparadas)) {
            fila = MasCercano(7 * azar.Siguiente()) + 1;
            columna = MasCercano(7 * azar.Siguiente()) + 1;
        } else {
            return CualquierCeldaLibre(disparadas, azar);
        }
        // Asks the live history, not the snapshot, since the hunt branch pumps the queue again
        // after the snapshot was taken. A repeated cell costs a whole new round.
        if (!estado.HistorialTiros.Contiene(fila, columna)) {
            return Tiro{static_cast<std::uint8_t>(fila), static_cast<std::uint8_t>(columna)};
        }
    }
}

} // namespace zefrona
