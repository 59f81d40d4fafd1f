/*
 * Merges the reach of several runs and prints the total as a text table. Cells and borders are
 * united as sets while the counters are summed, so a cell reached in two runs counts once, but a
 * box opened once in each counts twice.
 */
#include "Alcance.h"

#include <sstream>

namespace zefrona::robustez::ventana {

Alcance& Alcance::operator+=(const Alcance& otro) {
    for (std::size_t rejilla = 0; rejilla < celdas.size(); ++rejilla) {
        celdas[rejilla] |= otro.celdas[rejilla];
    }
    bordes |= otro.bordes;
    // A class not yet in this map starts at zero, so boxes seen only in the other run are kept.
    for (const auto& [clase, veces] : otro.cajas) {
        cajas[clase] += veces;
    }
    ganadasPorElJugador += otro.ganadasPorElJugador;
    ganadasPorLaMaquina += otro.ganadasPorLaMaquina;
    trucos += otro.trucos;
    return *this;
}

std::string Alcance::Tabla() const {
    static constexpr std::array<const char*, 4> Lados{"arriba", "abajo", "izquierda", "derecha"};
    std::ostringstream tabla;
    tabla << "celdas con el cursor: " << celdas[0].count() << " de 100 en \"Mis barcos\", "
          << celdas[1].count() << " de 100 en \"Tus barcos\"\n";
    tabla << "bordes chocados: " << bordes.count() << " de 8 (";
    for (std::size_t borde = 0; borde < bordes.size(); ++borde) {
        // Border 6 prints ", Tus izquierda": it is past 3, and 6 % 4 = 2.
        tabla << (borde == 0   ? ""
                  : borde == 4 ? "; "
                               : ", ")
              << (borde < 4 ? "Mis " : "Tus ") << Lados[borde % 4]
              << (bordes[borde] ? " sí" : " no");
    }
    tabla << ")\n";
    tabla << "ganadas: " << ganadasPorElJugador << " por el jugador, " << ganadasPorLaMaquina
          << " por la computadora; trucos mostrados: " << trucos << "\n";
    tabla << "cajas (" << cajas.size() << " clases):\n";
    // The map iterates in key order, so rows sort by class, not by count.
    for (const auto& [clase, veces] : cajas) {
        tabla << "  " << veces << "  " << clase << "\n";
    }
    return tabla.str();
}

} // namespace zefrona::robustez::ventana
