#pragma once

// Lee una flota de un tablero: sus barcos como filas rectas de celdas ocupadas.
#include "game/Celdas.h"
#include "game/Tablero.h"

#include <string>
#include <vector>

namespace zefrona::prueba {

struct BarcoLeido {
    int fila = 0;
    int columna = 0;
    int tamano = 0;
    bool horizontal = true; // un barco de 1 cuenta como acostado
    bool recto = true;
    std::vector<std::string> textos;
};

// Agrupa las celdas ocupadas que se tocan, diagonales incluidas: en una flota bien puesta cada
// grupo es un barco recto.
inline std::vector<BarcoLeido> LeerFlota(const Tablero& tablero) {
    std::vector<BarcoLeido> barcos;
    bool visto[10][10] = {};
    for (int f = 0; f < 10; ++f) {
        for (int c = 0; c < 10; ++c) {
            if (visto[f][c] || tablero(f, c).empty()) {
                continue;
            }
            std::vector<std::pair<int, int>> grupo{{f, c}};
            visto[f][c] = true;
            for (std::size_t i = 0; i < grupo.size(); ++i) {
                const auto [gf, gc] = grupo[i];
                for (int df = -1; df <= 1; ++df) {
                    for (int dc = -1; dc <= 1; ++dc) {
                        const int nf = gf + df;
                        const int nc = gc + dc;
                        if (EnRejilla(nf, nc) && !visto[nf][nc] && !tablero(nf, nc).empty()) {
                            visto[nf][nc] = true;
                            grupo.emplace_back(nf, nc);
                        }
                    }
                }
            }
            BarcoLeido barco;
            barco.fila = f;
            barco.columna = c;
            barco.tamano = static_cast<int>(grupo.size());
            bool mismaFila = true;
            bool mismaColumna = true;
            for (const auto& [gf, gc] : grupo) {
                mismaFila = mismaFila && gf == f;
                mismaColumna = mismaColumna && gc == c;
                barco.textos.push_back(tablero(gf, gc));
            }
            barco.horizontal = mismaFila;
            barco.recto = mismaFila || mismaColumna;
            barcos.push_back(barco);
        }
    }
    return barcos;
}

} // namespace zefrona::prueba
