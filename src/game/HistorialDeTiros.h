#pragma once

#include "Tiro.h"

#include <cstddef>
#include <vector>

namespace zefrona {

// Las celdas a las que disparó la computadora en la partida. El turno n anota su tiro en la
// casilla n; la casilla 0 no se escribe nunca y, como toda casilla sin escribir, vale (0, 0):
// por eso la celda (0, 0) cuenta siempre como disparada.
// Empieza con 66 casillas y crece si hace falta, para que ninguna partida, por larga que sea,
// pierda un tiro.
class HistorialDeTiros {
public:
    static constexpr std::size_t CasillasIniciales = 66;

    HistorialDeTiros() : casillas_(CasillasIniciales) {}

    // Deja las 66 casillas en (0, 0).
    void Vaciar();
    void Anotar(std::size_t casilla, Tiro tiro);
    // Recorre las casillas en orden y responde si alguna coincide con (fila, columna).
    bool Contiene(int fila, int columna) const;

    std::size_t Casillas() const { return casillas_.size(); }
    const Tiro& operator[](std::size_t casilla) const { return casillas_.at(casilla); }

    bool operator==(const HistorialDeTiros&) const = default;

private:
    std::vector<Tiro> casillas_;
};

} // namespace zefrona
