#pragma once

#include <cstdint>

namespace zefrona {

// Una celda a la que disparó la computadora.
struct Tiro {
    std::uint8_t Fila = 0;
    std::uint8_t Columna = 0;

    bool operator==(const Tiro&) const = default;
};

} // namespace zefrona
