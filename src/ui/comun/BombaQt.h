#pragma once

#include "game/BombaEventos.h"

#include <functional>

namespace zefrona::ui {

// Deja correr la cola de eventos de Qt desde dentro de un manejador del juego.
class BombaQt final : public BombaEventos {
public:
    explicit BombaQt(std::function<void()> antesDeBombear = {})
        : antesDeBombear_(std::move(antesDeBombear)) {}

    void ProcesarPendientes(bool soloTemporizadores) override;

private:
    std::function<void()> antesDeBombear_;
};

} // namespace zefrona::ui
