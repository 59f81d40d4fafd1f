#pragma once

// Los puertos de las mediciones: nada que mostrar ni que bombear, y las casillas de
// verificación quietas, con la dificultad elegida.
#include "game/BombaEventos.h"
#include "game/CajaMensajes.h"
#include "game/Controles.h"

namespace zefrona::medicion {

class SinCajas final : public CajaMensajes {
public:
    void Mostrar(const Aviso&) override {}
};

class SinEventos final : public BombaEventos {
public:
    void ProcesarPendientes(bool) override {}
};

class CasillasFijas final : public Controles {
public:
    explicit CasillasFijas(bool dificil) : dificil_(dificil) {}
    bool Horizontal() const override { return true; }
    bool VerTamano() const override { return false; }
    bool DificultadAlta() const override { return dificil_; }

private:
    bool dificil_;
};

} // namespace zefrona::medicion
