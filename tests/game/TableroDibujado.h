#pragma once

#include "game/Celdas.h"
#include "game/Tablero.h"

#include <array>
#include <string>
#include <string_view>

namespace zefrona::prueba {

// Un tablero escrito como diez renglones de diez caracteres: '.' es agua y una cifra es una
// celda de barco de ese tamaño, escrita como la escribe el jugador (" n").
inline Tablero TableroDibujado(const std::array<std::string_view, 10>& renglones) {
    Tablero tablero;
    for (int fila = 0; fila < 10; ++fila) {
        for (int columna = 0; columna < 10; ++columna) {
            const char c = renglones[fila][columna];
            if (c != '.') {
                tablero(fila, columna) = TextoDeBarco(c - '0', true);
            }
        }
    }
    return tablero;
}

} // namespace zefrona::prueba
