#pragma once

#include "Comprobar.h"

#include <array>
#include <cstddef>
#include <string>

namespace zefrona {

// Tablero de una flota: 12 × 12 celdas de texto indexadas (fila, columna) de -1 a 10.
// Solo 0..9 se juegan; el borde queda vacío para que las pruebas de vecindad puedan mirar una
// celda más allá de cualquier celda jugable sin salirse del tablero.
// Texto vacío es agua; cualquier otro texto es un barco, cuyo tamaño es su valor numérico.
class Tablero {
public:
    static constexpr int Primero = -1;
    static constexpr int Ultimo = 10;
    static constexpr int Lado = Ultimo - Primero + 1;

    std::string& operator()(int fila, int columna) { return celdas_[Indice(fila, columna)]; }
    const std::string& operator()(int fila, int columna) const {
        return celdas_[Indice(fila, columna)];
    }

    // Vacía las 100 celdas jugables; el borde ya está vacío.
    void VaciarJugables();

    bool operator==(const Tablero&) const = default;

private:
    static std::size_t Indice(int fila, int columna) {
        ZEFRONA_COMPROBAR(fila >= Primero && fila <= Ultimo);
        ZEFRONA_COMPROBAR(columna >= Primero && columna <= Ultimo);
        return static_cast<std::size_t>((fila - Primero) * Lado + (columna - Primero));
    }

    std::array<std::string, Lado * Lado> celdas_{};
};

} // namespace zefrona
