#pragma once

#include "BombaEventos.h"
#include "Controles.h"
#include "EstadoJuego.h"
#include "FuenteAzar.h"
#include "Tiro.h"

#include <optional>

namespace zefrona {

// La computadora elige a qué celda tirar. Cada intento deja correr la cola y saca una celda:
// al azar en el bloque interior de 8 × 8 (filas y columnas 1..8), o, si la dificultad es alta y
// está cazando, en la ventana de 3 × 3 alrededor de su último acierto. Se repite hasta dar con
// una celda que no esté en el historial.
//
// Para que la búsqueda termine siempre: si toda la ventana de caza dentro de la rejilla ya fue
// disparada, el intento sortea al azar; si las 64 celdas del azar ya fueron disparadas, se
// elige al azar entre las celdas de la rejilla que quedan. Sin ninguna, no hay tiro.
// También devuelve vacío si la bomba pide abandonar.
std::optional<Tiro> BuscarObjetivo(const EstadoJuego& estado, const Controles& casillas,
                                   FuenteAzar& azar, const BombearYSeguir& bombear);

} // namespace zefrona
