/*
 * Shrinks a failing sequence greedily, keeping a change only when fallaTras says the shorter or
 * simpler candidate still fails. Each pass first deletes chunks and then simplifies the surviving
 * events, and passes repeat until one changes nothing or the attempts run out.
 */
#include "Encoger.h"

#include <algorithm>

namespace zefrona::robustez {

namespace {

// Formas más simples de un evento, de la más a la menos simple: más arriba, sin dato.
Secuencia Simplificaciones(const Evento& evento) {
    Secuencia formas;
    if (evento.nivel > 0) {
        formas.push_back(Evento{evento.tipo, evento.dato, 0});
        formas.push_back(Evento{evento.tipo, evento.dato, evento.nivel - 1});
    }
    if (evento.dato != 0 && !LlevaDato(evento.tipo)) {
        formas.push_back(Evento{evento.tipo, 0, evento.nivel});
    }
    return formas;
}

} // namespace

Secuencia Encoger(Secuencia secuencia, const FallaTras& fallaTras, std::size_t intentosMaximos) {
    std::size_t intentos = 0;
    // Acepta la candidata si sigue fallando, cortada donde falla.
    auto probar = [&](Secuencia candidata) {
        // Once the budget is spent every candidate is rejected without being run, so the loops
        // wind down with the best sequence so far.
        if (++intentos > intentosMaximos) {
            return false;
        }
        const auto usados = fallaTras(candidata);
        if (!usados) {
            return false;
        }
        // Events after the failure are dead weight. The min keeps resize from padding the
        // candidate with default events.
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
        // Chunks halve down to single events: 300 events try 150, 75, 37 and so on to 1.
        for (std::size_t trozo = std::max<std::size_t>(secuencia.size() / 2, 1);; trozo /= 2) {
            for (std::size_t i = 0; i + trozo <= secuencia.size();) {
                Secuencia candidata = secuencia;
                const auto desde = candidata.begin() + static_cast<std::ptrdiff_t>(i);
                candidata.erase(desde, desde + static_cast<std::ptrdiff_t>(trozo));
                if (probar(std::move(candidata))) {
                    // i stays put, because the following events have slid into the gap.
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
            for (const Evento& forma : Simplificaciones(secuencia[i])) {
                Secuencia candidata = secuencia;
                candidata[i] = forma;
                if (probar(std::move(candidata))) {
                    mejoro = true;
                    // The remaining forms derive from the replaced event, so the next pass builds
                    // new ones. A level of 3 that needs nesting goes to 2, then to 1.
                    break;
                }
            }
        }
    }
    return secuencia;
}

} // namespace zefrona::robustez
