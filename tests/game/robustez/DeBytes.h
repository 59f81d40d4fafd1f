#pragma once

// Los eventos de la prueba de robustez sacados de una tira de bytes, como los pide el fuzzer:
// los dos primeros bytes son la semilla de la partida y cada par que sigue es un evento.
//
// Del primer byte de un par, los seis bits bajos eligen el tipo en una tabla de 64 casillas
// (más casillas para lo que más ocurre) y los dos altos el nivel de anidado. El segundo da la
// celda, la opción o el texto: una celda de 0 a 99 tal cual; desde 100, la celda la elige un
// jugador que mira la partida (donde entra el barco, donde hay un barco enemigo o donde aún no
// tiró), así el fuzzer llega sin esfuerzo a partidas enteras.
#include "Corrida.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace zefrona::robustez {

class LectorDeBytes {
public:
    explicit LectorDeBytes(std::span<const std::uint8_t> bytes);

    std::uint64_t Semilla() const { return semilla_; }
    // Un evento y los anidados que lo siguen; vacío cuando se acaban los bytes.
    Secuencia Trozo(const Partida& partida, const Controles& casillas);

private:
    Evento Leer(const Partida& partida, const Controles& casillas);

    std::span<const std::uint8_t> bytes_;
    std::size_t leidos_ = 0;
    std::uint64_t semilla_ = 0;
};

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
