#pragma once

// La cola de una corrida: lo que falta entregar, todo lo que se le puso, para repetirlo, y cuántos
// eventos se entregaron, para decir tras cuántos falló. Sirve para cualquier evento con nivel: los
// de la partida y los de la ventana.
#include <cstddef>
#include <deque>
#include <vector>

namespace zefrona::robustez {

template <class Ev> class ColaDeEventos {
public:
    // Pone los eventos al final y los anota.
    void Agregar(const std::vector<Ev>& eventos) {
        for (const Ev& evento : eventos) {
            cola_.push_back(evento);
            anotados_.push_back(evento);
        }
    }

    // Un trozo nuevo de arriba: su primero llega con ningún manejador en marcha. Un trozo vacío no
    // pone nada y responde false.
    bool Reponer(std::vector<Ev> trozo) {
        if (trozo.empty()) {
            return false;
        }
        trozo.front().nivel = 0;
        Agregar(trozo);
        return true;
    }

    bool Vacia() const { return cola_.empty(); }
    const Ev& Primero() const { return cola_.front(); }

    // Saca el primero y lo cuenta como entregado.
    Ev Sacar() {
        const Ev evento = cola_.front();
        cola_.pop_front();
        ++consumidos_;
        return evento;
    }

    void Vaciar() { cola_.clear(); }

    const std::vector<Ev>& Anotados() const { return anotados_; }
    std::size_t Consumidos() const { return consumidos_; }

private:
    std::deque<Ev> cola_;
    std::vector<Ev> anotados_;
    std::size_t consumidos_ = 0;
};

} // namespace zefrona::robustez
