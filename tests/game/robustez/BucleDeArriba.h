#pragma once

// El bucle de arriba de una corrida, el mismo para la de la partida y la de la ventana: mientras
// no haya una regla rota, entrega el evento siguiente de la cola y, cuando la cola se vacía, pide
// un trozo nuevo, hasta el límite de eventos de arriba o hasta que el programa termine. Lo que
// cada corrida hace con un evento (contarlo, entregarlo, asentarlo, comprobarlo) es suyo.
#include "ColaDeEventos.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace zefrona::robustez {

// pedir, vacía al repetir una secuencia: solo se entrega lo que ya está en la cola.
template <class Ev, class Falla, class Salio, class Entregar>
void BucleDeArriba(ColaDeEventos<Ev>& cola, std::size_t eventosDeArriba,
                   const std::optional<Falla>& falla, const std::function<std::vector<Ev>()>& pedir,
                   Salio salio, Entregar entregar) {
    std::size_t deArriba = 0;
    while (!falla) {
        if (cola.Vacia() &&
            (!pedir || deArriba >= eventosDeArriba || salio() || !cola.Reponer(pedir()))) {
            return;
        }
        ++deArriba;
        entregar(cola.Sacar());
    }
}

} // namespace zefrona::robustez
