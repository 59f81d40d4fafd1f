#pragma once

// Celdas a las que apunta un jugador que mira la partida. Cada búsqueda empieza en la celda dada
// y sigue en orden, dando la vuelta; si ninguna sirve, responde la del comienzo.
#include "game/EstadoJuego.h"
#include "game/VistaJuego.h"

namespace zefrona::robustez {

// Donde el barco elegido entra y no toca a otro, en la dirección dada.
int CeldaQueEntra(const EstadoJuego& e, bool horizontal, int inicio);
// Una celda de la rejilla de la computadora a la que el jugador aún no tiró.
int CeldaSinTirar(const VistaJuego& v, int inicio);
// Una celda con un barco de la computadora todavía a flote.
int CeldaConBarco(const EstadoJuego& e, int inicio);

} // namespace zefrona::robustez
