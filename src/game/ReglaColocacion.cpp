#include "ReglaColocacion.h"

namespace zefrona {

namespace {

// Recorre las columnas del rectángulo y, en cada una, sus filas de arriba abajo; la primera
// celda ocupada bloquea la columna. El barco cabe si ninguna columna quedó bloqueada.
bool RectanguloVacio(const Tablero& tablero, int filaDesde, int filaHasta, int columnaDesde,
                     int columnaHasta) {
    int bloqueadas = 0;
    for (int columna = columnaDesde; columna <= columnaHasta; ++columna) {
        for (int fila = filaDesde; fila <= filaHasta; ++fila) {
            if (!tablero(fila, columna).empty()) {
                ++bloqueadas;
                break;
            }
        }
    }
    return bloqueadas == 0;
}

} // namespace

bool LibreHorizontal(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                     std::uint8_t columna) {
    return RectanguloVacio(tablero, fila - 1, fila + 1, columna - 1, columna + tamano);
}

bool LibreVertical(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                   std::uint8_t columna) {
    return RectanguloVacio(tablero, fila - 1, fila + tamano, columna - 1, columna + 1);
}

bool EntraBarcoJugador(int tamano, int fila, int columna, bool horizontal) {
    return horizontal ? columna + tamano <= 10 : fila + tamano <= 10;
}

bool EntraBarcoMaquina(int tamano, int fila, int columna, bool horizontal) {
    return horizontal ? columna + tamano <= 10 : fila + tamano <= 9;
}

} // namespace zefrona
