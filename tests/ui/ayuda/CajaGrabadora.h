#pragma once

#include "game/CajaMensajes.h"

#include <vector>

namespace zefrona::prueba {

// Anota cada caja en vez de esperar al jugador.
class CajaGrabadora final : public CajaMensajes {
public:
    void Mostrar(const Aviso& aviso) override { avisos.push_back(aviso); }

    std::vector<Aviso> avisos;
};

} // namespace zefrona::prueba
