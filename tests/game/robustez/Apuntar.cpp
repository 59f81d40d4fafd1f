/*
 * Picks target cells for simulated players by scanning the grid once with a condition supplied by
 * each function. Nothing here changes the game.
 */
#include "Apuntar.h"

#include "game/Celdas.h"
#include "game/ReglaColocacion.h"

#include <array>
#include <cstdint>
#include <string>

namespace zefrona::robustez {

namespace {

// La primera celda, desde inicio, que cumple la condición.
template <typename Sirve> int Buscar(int inicio, Sirve sirve) {
    for (int i = 0; i < CeldasPorRejilla; ++i) {
        // Wraps past the last cell: on 100 cells, starting at 98, the fourth try is (98 + 3) % 100
        // = 1. A negative start would give a negative index.
        const int k = (inicio + i) % CeldasPorRejilla;
        if (sirve(k)) {
            return k;
        }
    }
    return inicio;
}

} // namespace

int CeldaQueEntra(const EstadoJuego& e, bool horizontal, int inicio) {
    const auto t = e.TamanoBarco;
    return Buscar(inicio, [&](int k) {
        const int fila = FilaDe(k);
        const int columna = ColumnaDe(k);
        return JuzgarBarco(e.TableroJugador, Flota::Jugador, Barco{t, fila, columna, horizontal}) ==
               Juicio::Aceptado;
    });
}

int CeldaSinTirar(const VistaJuego& v, int inicio) {
    return Buscar(inicio, [&](int k) {
        // Red or blue means already tried, judged only from what the player sees.
        return v.Label1[k].Fondo != Fondo::Rojo && v.Label1[k].Fondo != Fondo::Azul;
    });
}

int CeldaConBarco(const EstadoJuego& e, int inicio) {
    return Buscar(inicio,
                  [&](int k) { return !e.TableroMaquina(FilaDe(k), ColumnaDe(k)).empty(); });
}

} // namespace zefrona::robustez
