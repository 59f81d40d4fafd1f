#pragma once

// Achica una secuencia que rompe una regla hasta la más corta que se encuentre y la siga
// rompiendo: quita trozos cada vez más chicos y después simplifica cada evento que queda. Sirve
// para cualquier evento con tipo, dato y nivel, y un LlevaDato(tipo) que diga si el dato importa:
// los de la partida y los de la ventana.
#include "Evento.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zefrona::robustez {

// Responde, si la secuencia todavía falla como la original, cuántos eventos usó hasta fallar.
template <class Ev>
using FallaTrasDe = std::function<std::optional<std::size_t>(const std::vector<Ev>&)>;
using FallaTras = FallaTrasDe<Evento>;

namespace encoger {

// Formas más simples de un evento, de la más a la menos simple: más arriba, sin dato.
template <class Ev> std::vector<Ev> Simplificaciones(const Ev& evento) {
    std::vector<Ev> formas;
    if (evento.nivel > 0) {
        formas.push_back(Ev{evento.tipo, evento.dato, 0});
        formas.push_back(Ev{evento.tipo, evento.dato, evento.nivel - 1});
    }
    if (evento.dato != 0 && !LlevaDato(evento.tipo)) {
        formas.push_back(Ev{evento.tipo, 0, evento.nivel});
    }
    return formas;
}

} // namespace encoger

template <class Ev>
std::vector<Ev> Encoger(std::vector<Ev> secuencia, const FallaTrasDe<Ev>& fallaTras,
                        std::size_t intentosMaximos = 20000) {
    std::size_t intentos = 0;
    // Acepta la candidata si sigue fallando, cortada donde falla.
    auto probar = [&](std::vector<Ev> candidata) {
        if (++intentos > intentosMaximos) {
            return false;
        }
        const auto usados = fallaTras(candidata);
        if (!usados) {
            return false;
        }
        candidata.resize(std::min(candidata.size(), *usados));
        secuencia = std::move(candidata);
        return true;
    };
    if (const auto usados = fallaTras(secuencia)) {
        secuencia.resize(std::min(secuencia.size(), *usados));
    } else {
        return secuencia;
    }

    bool mejoro = true;
    while (mejoro && intentos < intentosMaximos) {
        mejoro = false;
        for (std::size_t trozo = std::max<std::size_t>(secuencia.size() / 2, 1);; trozo /= 2) {
            for (std::size_t i = 0; i + trozo <= secuencia.size();) {
                std::vector<Ev> candidata = secuencia;
                const auto desde = candidata.begin() + static_cast<std::ptrdiff_t>(i);
                candidata.erase(desde, desde + static_cast<std::ptrdiff_t>(trozo));
                if (probar(std::move(candidata))) {
                    mejoro = true;
                } else {
                    i += trozo;
                }
            }
            if (trozo <= 1) {
                break;
            }
        }
        for (std::size_t i = 0; i < secuencia.size(); ++i) {
            for (const Ev& forma : encoger::Simplificaciones(secuencia[i])) {
                std::vector<Ev> candidata = secuencia;
                candidata[i] = forma;
                if (probar(std::move(candidata))) {
                    mejoro = true;
                    break;
                }
            }
        }
    }
    return secuencia;
}

// La de la partida, con su tipo de falla ya dicho.
inline Secuencia Encoger(Secuencia secuencia, const FallaTras& fallaTras,
                         std::size_t intentosMaximos = 20000) {
    return Encoger<Evento>(std::move(secuencia), fallaTras, intentosMaximos);
}

} // namespace zefrona::robustez
