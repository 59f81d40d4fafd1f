#pragma once

// Los eventos de la corrida de la ventana sacados de una tira de bytes, como los pide el fuzzer,
// igual que los de la partida: los dos primeros bytes son la semilla y cada par que sigue es un
// evento. Del primero, los seis bits bajos eligen el tipo en una tabla de 64 casillas y los dos
// altos el nivel; el segundo es el dato. En las celdas, desde 100 el dato lo elige un jugador que
// mira la partida (donde entra el barco, un barco enemigo, una celda sin tirar).
#include "CorridaVentana.h"

#include <cstdint>
#include <span>

namespace zefrona::robustez::ventana {

class LectorDeBytes {
public:
    explicit LectorDeBytes(std::span<const std::uint8_t> bytes);

    std::uint64_t Semilla() const { return semilla_; }
    // Un evento y los anidados que lo siguen; vacío cuando se acaban los bytes.
    Secuencia Trozo(const CorridaVentana& corrida);

private:
    Evento Leer(const CorridaVentana& corrida);

    std::span<const std::uint8_t> bytes_;
    std::size_t leidos_ = 0;
    std::uint64_t semilla_ = 0;
};

struct CorridaDeBytes {
    std::uint64_t semilla = 0;
    std::optional<Falla> falla;
    Secuencia anotados;
    CuentasVentana cuentas;
};

CorridaDeBytes CorrerBytes(std::span<const std::uint8_t> bytes);

} // namespace zefrona::robustez::ventana
