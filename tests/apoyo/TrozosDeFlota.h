#pragma once

// Lee una flota de un tablero: las celdas ocupadas que se tocan, diagonales incluidas, forman un
// trozo. En una flota bien puesta cada trozo es un barco recto, o lo que queda de uno tocado.
#include "game/Celdas.h"
#include "game/Tablero.h"

#include <array>
#include <cstddef>
#include <string>

namespace zefrona::prueba {

inline int CeldasDeBarco(const Tablero& tablero) {
    int n = 0;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        n += tablero(FilaDe(k), ColumnaDe(k)).empty() ? 0 : 1;
    }
    return n;
}

struct Trozo {
    int fila = 0; // la primera celda, leyendo por filas
    int columna = 0;
    int celdas = 0;
    bool recto = true;
    bool horizontal = true; // de una sola celda cuenta como acostado
    bool mismoTexto = true;
    const std::string* texto = nullptr; // el de la primera celda, dentro del tablero
};
struct Trozos {
    std::array<Trozo, CeldasPorRejilla> lista;
    int cuantos = 0;

    const Trozo* begin() const { return lista.data(); }
    const Trozo* end() const { return lista.data() + cuantos; }
};

// Las invariantes la leen tras cada evento: sin copias de textos ni memoria nueva.
inline Trozos LeerTrozos(const Tablero& tablero) {
    Trozos trozos;
    std::array<bool, CeldasPorRejilla> visto{};
    std::array<int, CeldasPorRejilla> pendientes{};
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        if (visto[k] || tablero(FilaDe(k), ColumnaDe(k)).empty()) {
            continue;
        }
        Trozo& trozo = trozos.lista[static_cast<std::size_t>(trozos.cuantos++)];
        trozo.fila = FilaDe(k);
        trozo.columna = ColumnaDe(k);
        trozo.texto = &tablero(FilaDe(k), ColumnaDe(k));
        bool mismaFila = true;
        bool mismaColumna = true;
        int quedan = 0;
        pendientes[static_cast<std::size_t>(quedan++)] = k;
        visto[k] = true;
        while (quedan > 0) {
            const int celda = pendientes[static_cast<std::size_t>(--quedan)];
            const int fila = FilaDe(celda);
            const int columna = ColumnaDe(celda);
            ++trozo.celdas;
            mismaFila = mismaFila && fila == trozo.fila;
            mismaColumna = mismaColumna && columna == trozo.columna;
            trozo.mismoTexto = trozo.mismoTexto && tablero(fila, columna) == *trozo.texto;
            for (int df = -1; df <= 1; ++df) {
                for (int dc = -1; dc <= 1; ++dc) {
                    const int f = fila + df;
                    const int c = columna + dc;
                    if (EnRejilla(f, c) && !visto[NumeroDeCelda(f, c)] && !tablero(f, c).empty()) {
                        visto[NumeroDeCelda(f, c)] = true;
                        pendientes[static_cast<std::size_t>(quedan++)] = NumeroDeCelda(f, c);
                    }
                }
            }
        }
        trozo.recto = mismaFila || mismaColumna;
        trozo.horizontal = mismaFila;
    }
    return trozos;
}

} // namespace zefrona::prueba
