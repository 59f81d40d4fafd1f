#pragma once

#include "game/BombaEventos.h"

namespace zefrona::ui {

// Deja correr la cola de eventos de Qt desde dentro de un manejador del juego.
class BombaQt final : public BombaEventos {
public:
    void ProcesarPendientes(bool soloTemporizadores) override;
};

} // namespace zefrona::ui
