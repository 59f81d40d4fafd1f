#pragma once

#include "BombaEventos.h"
#include "FuenteAzar.h"
#include "Tablero.h"

namespace zefrona {

// Pone al azar la flota de la computadora: barcos de 5, 4, 3, 2 y 1, en ese orden. Cada
// intento bombea la cola y saca fila, columna y dirección, en ese orden, con MasCercano(9 r),
// MasCercano(9 r) y MasCercano(r); 1 es acostado. Un intento que no entra o toca otro barco se
// descarta entero. Devuelve falso si se abandonó a pedido de la bomba, con la flota a medio
// poner.
bool UbicarBarcosMaquina(Tablero& tableroMaquina, FuenteAzar& azar, const BombearYSeguir& bombear);

} // namespace zefrona
