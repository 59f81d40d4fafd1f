#pragma once

// Los puertos mudos de las mediciones: nada que mostrar ni que bombear. Las cajas de las pruebas
// anotan cada aviso, y eso no es parte de lo que se mide.
#include "game/BombaEventos.h"
#include "game/CajaMensajes.h"

namespace zefrona::medicion {

class SinCajas final : public CajaMensajes {
public:
    void Mostrar(const Aviso&) override {}
};

class SinEventos final : public BombaEventos {
public:
    void ProcesarPendientes(bool) override {}
};

} // namespace zefrona::medicion
