#pragma once

// Los eventos de la prueba de robustez sacados de una tira de bytes, como los pide el fuzzer:
// los dos primeros bytes son la semilla de la partida y cada par que sigue es un evento, leídos
// como dice LectorDeBytes.h. El segundo byte da la celda, la opción o el texto: una celda de 0 a
// 99 tal cual; desde 100, la celda la elige un jugador que mira la partida (donde entra el barco,
// donde hay un barco enemigo o donde aún no tiró), así el fuzzer llega sin esfuerzo a partidas
// enteras.
#include "Corrida.h"

#include <cstdint>
#include <optional>
#include <span>

namespace zefrona::robustez {

struct CorridaDeBytes {
    std::uint64_t semilla = 0;
    std::optional<Falla> falla;
    Secuencia anotados; // lo que se entregó, para repetirlo con Corrida::Repetir
    Cuentas cuentas;
    bool salio = false;
};

// Juega la tira entera sobre una partida nueva y la sondea al final.
CorridaDeBytes CorrerBytes(std::span<const std::uint8_t> bytes);

} // namespace zefrona::robustez
