#pragma once

// La lectura de una tira de bytes del fuzzer, común a la corrida de la partida y a la de la
// ventana: los dos primeros bytes son la semilla y cada par que sigue es un evento. Del primer
// byte de un par, los seis bits bajos eligen el tipo en una tabla de 64 casillas (más casillas
// para lo que más ocurre) y los dos altos el nivel de anidado; el segundo es el dato, que cada
// corrida entiende a su modo salvo las celdas, que las dos leen igual. Sirve para cualquier evento
// con tipo, dato y nivel.
#include "Apuntar.h"
#include "game/Celdas.h"
#include "game/EstadoJuego.h"
#include "game/VistaJuego.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace zefrona::robustez {

namespace bytes {

// Las casillas seguidas de la tabla que dan un tipo.
template <class T> struct Casillas {
    T tipo;
    int cuantas;
};

template <class T, std::size_t N>
constexpr bool SumaSesentaYCuatro(const std::array<Casillas<T>, N>& tabla) {
    int suma = 0;
    for (const auto& [tipo, cuantas] : tabla) {
        suma += cuantas;
    }
    return suma == 64;
}

// El tipo que eligen los seis bits bajos del primer byte.
template <class T, std::size_t N>
constexpr T TipoDe(const std::array<Casillas<T>, N>& tabla, std::uint8_t primero) {
    int casilla = primero & 63;
    for (const auto& [tipo, cuantas] : tabla) {
        if (casilla < cuantas) {
            return tipo;
        }
        casilla -= cuantas;
    }
    // Con la tabla sumando 64 no se llega aquí.
    return tabla.back().tipo;
}

constexpr int NivelDe(std::uint8_t primero) {
    return primero >> 6;
}

// Una celda del segundo byte: de 0 a 99 tal cual; desde 100 la elige un jugador que mira la
// partida, en la rejilla del jugador donde entra el barco elegido.
inline int CeldaDelJugador(const EstadoJuego& e, bool horizontal, std::uint8_t segundo) {
    const int inicio = segundo % CeldasPorRejilla;
    return segundo < CeldasPorRejilla ? inicio : CeldaQueEntra(e, horizontal, inicio);
}

// En la rejilla de la computadora: de 100 a 177 apunta a un barco; desde 178, a una celda aún
// sin tiro.
inline int CeldaDeLaMaquina(const EstadoJuego& e, const VistaJuego& v, std::uint8_t segundo) {
    const int inicio = segundo % CeldasPorRejilla;
    return segundo < CeldasPorRejilla ? inicio
           : segundo < 178            ? CeldaConBarco(e, inicio)
                                      : CeldaSinTirar(v, inicio);
}

// Un clic en una celda de cualquiera de las dos rejillas lleva la celda del segundo byte; los
// demás tipos, nada.
template <class T>
std::optional<int> CeldaDelClic(T tipo, std::uint8_t segundo, const EstadoJuego& e,
                                const VistaJuego& v, bool horizontal) {
    if (tipo == T::ClicJugador) {
        return CeldaDelJugador(e, horizontal, segundo);
    }
    if (tipo == T::ClicMaquina) {
        return CeldaDeLaMaquina(e, v, segundo);
    }
    return std::nullopt;
}

} // namespace bytes

class LectorDeBytes {
public:
    explicit LectorDeBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
        if (bytes_.size() >= 2) {
            semilla_ = bytes_[0] | (static_cast<std::uint64_t>(bytes_[1]) << 8);
            leidos_ = 2;
        } else {
            leidos_ = bytes_.size();
        }
    }

    std::uint64_t Semilla() const { return semilla_; }

    // Un evento y los anidados que lo siguen, cada uno hecho con leer(primero, segundo); vacío
    // cuando se acaban los bytes.
    template <class Leer> auto Trozo(Leer&& leer) {
        using Ev = std::invoke_result_t<Leer&, std::uint8_t, std::uint8_t>;
        std::vector<Ev> trozo;
        if (leidos_ + 2 > bytes_.size()) {
            return trozo;
        }
        trozo.push_back(Siguiente(leer));
        while (leidos_ + 2 <= bytes_.size() && bytes::NivelDe(bytes_[leidos_]) > 0) {
            trozo.push_back(Siguiente(leer));
        }
        return trozo;
    }

private:
    template <class Leer> auto Siguiente(Leer& leer) {
        const std::uint8_t primero = bytes_[leidos_];
        const std::uint8_t segundo = bytes_[leidos_ + 1];
        leidos_ += 2;
        return leer(primero, segundo);
    }

    std::span<const std::uint8_t> bytes_;
    std::size_t leidos_ = 0;
    std::uint64_t semilla_ = 0;
};

} // namespace zefrona::robustez
