#pragma once

namespace zefrona {

// Deja correr los eventos que esperan en la cola, desde dentro de un manejador.
class BombaEventos {
public:
    virtual ~BombaEventos() = default;
    // Con soloTemporizadores, los clics y teclas del jugador quedan en la cola para después.
    virtual void ProcesarPendientes(bool soloTemporizadores) = 0;
};

} // namespace zefrona
