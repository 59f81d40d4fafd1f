#pragma once

// Las opciones con peso entre las que elige un jugador al azar, el de la partida o el de la
// ventana, y las que los dos tienen siempre a mano para llevar la partida adelante.
#include "Apuntar.h"
#include "game/Celdas.h"
#include "game/EstadoJuego.h"
#include "game/VistaJuego.h"

#include <vector>

namespace zefrona::robustez {

template <class Ev> struct OpcionDe {
    double peso;
    Ev evento;
};

// La opción en la que cae u, uniforme en [0, 1), con cada una tan probable como su peso.
template <class Ev> Ev Elegir(const std::vector<OpcionDe<Ev>>& opciones, double u) {
    double total = 0;
    for (const auto& opcion : opciones) {
        total += opcion.peso;
    }
    double r = u * total;
    for (const auto& opcion : opciones) {
        if (r < opcion.peso) {
            return opcion.evento;
        }
        r -= opcion.peso;
    }
    return opciones.back().evento;
}

// Dejar correr los temporizadores que laten y, mientras coloca, poner el barco donde entra en la
// dirección dada o en cualquier celda. hasta(n) es un entero al azar en 0..n-1.
template <class Ev, class Hasta>
void AgregarLoQueAvanza(std::vector<OpcionDe<Ev>>& opciones, const EstadoJuego& e,
                        const VistaJuego& v, bool horizontal, Hasta hasta) {
    using T = decltype(Ev{}.tipo);
    const bool colocando = e.BarcosPuestos < BarcosPorFlota;
    if (v.Timer2Activo) {
        opciones.push_back({6, Ev{T::Tic2}});
    }
    if (v.Timer1Activo) {
        opciones.push_back({colocando ? 0.3 : 3, Ev{T::Tic1}});
    }
    if (colocando) {
        opciones.push_back(
            {5, Ev{T::ClicJugador, CeldaQueEntra(e, horizontal, hasta(CeldasPorRejilla))}});
        opciones.push_back({0.5, Ev{T::ClicJugador, hasta(CeldasPorRejilla)}});
    }
}

} // namespace zefrona::robustez
