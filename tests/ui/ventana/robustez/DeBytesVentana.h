#pragma once

// Los eventos de la corrida de la ventana sacados de una tira de bytes, como los pide el fuzzer,
// leídos como los de la partida (ver robustez/LectorDeBytes.h): los dos primeros bytes son la
// semilla y cada par que sigue es un evento; el segundo byte del par es el dato. En las celdas,
// desde 100 el dato lo elige un jugador que mira la partida (donde entra el barco, un barco
// enemigo, una celda sin tirar). Un Caminar lleva el cursor con el teclado a cualquier celda o
// contra cualquier borde (ver Entradas.h).
#include "CorridaVentana.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zefrona::robustez::ventana {

struct CorridaDeBytes {
    std::uint64_t semilla = 0;
    std::optional<Falla> falla;
    Secuencia anotados;
    CuentasVentana cuentas;
};

CorridaDeBytes CorrerBytes(std::span<const std::uint8_t> bytes);
// Lo mismo, haciendo o no lo más costoso (ver Costosas).
CorridaDeBytes CorrerBytesCon(std::span<const std::uint8_t> bytes, Costosas costosas);

} // namespace zefrona::robustez::ventana
