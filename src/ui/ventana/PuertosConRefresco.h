#pragma once

#include "game/BombaEventos.h"
#include "game/CajaMensajes.h"

#include <functional>
#include <memory>
#include <utility>

namespace zefrona::ui::ventana {

// Antes de que una caja tape la ventana, o de que otros eventos corran en medio de un
// manejador, la ventana se pone al día con la vista: el jugador ve lo que la regla ya cambió.
class CajaConRefresco final : public CajaMensajes {
public:
    CajaConRefresco(std::unique_ptr<CajaMensajes> caja, std::function<void()> refrescar)
        : caja_(std::move(caja)), refrescar_(std::move(refrescar)) {}

    void Mostrar(const Aviso& aviso) override {
        refrescar_();
        caja_->Mostrar(aviso);
    }

private:
    std::unique_ptr<CajaMensajes> caja_;
    std::function<void()> refrescar_;
};

class BombaConRefresco final : public BombaEventos {
public:
    BombaConRefresco(std::unique_ptr<BombaEventos> bomba, std::function<void()> refrescar)
        : bomba_(std::move(bomba)), refrescar_(std::move(refrescar)) {}

    void ProcesarPendientes(bool soloTemporizadores) override {
        refrescar_();
        bomba_->ProcesarPendientes(soloTemporizadores);
    }

private:
    std::unique_ptr<BombaEventos> bomba_;
    std::function<void()> refrescar_;
};

} // namespace zefrona::ui::ventana
