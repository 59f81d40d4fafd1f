#pragma once

#include <functional>

namespace zefrona {

// Deja correr los eventos que esperan en la cola, desde dentro de un manejador.
class BombaEventos {
public:
    virtual ~BombaEventos() = default;
    // Con soloTemporizadores, los clics y teclas del jugador quedan en la cola para después.
    virtual void ProcesarPendientes(bool soloTemporizadores) = 0;
};

// Las búsquedas al azar bombean antes de cada intento; la función responde si hay que seguir
// (falso cuando, mientras tanto, empezó otra partida o se cerró el programa).
using BombearYSeguir = std::function<bool()>;

} // namespace zefrona
