#include "ReglaColocacion.h"

#include "Celdas.h"

#include <string>

namespace zefrona {

namespace {

// El rectángulo está vacío si ninguna de sus celdas tiene barco; el primero que aparece,
// recorriendo columna por columna de arriba abajo, basta para negarlo.
bool RectanguloVacio(const Tablero& tablero, int filaDesde, int filaHasta, int columnaDesde,
                     int columnaHasta) {
    for (int columna = columnaDesde; columna <= columnaHasta; ++columna) {
        for (int fila = filaDesde; fila <= filaHasta; ++fila) {
            if (!tablero(fila, columna).empty()) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Juicio JuzgarBarco(const Tablero& tablero, Flota flota, const Barco& barco) {
    const bool entra =
        flota == Flota::Jugador
            ? EntraBarcoJugador(barco.Tamano, barco.Fila, barco.Columna, barco.Horizontal)
            : EntraBarcoMaquina(barco.Tamano, barco.Fila, barco.Columna, barco.Horizontal);
    if (!entra) {
        return Juicio::NoEntra;
    }
    // Quien llama da fila y columna en 0..9; tras la prueba de entrada todo cabe en los tipos
    // con que se prueba el despeje.
    const auto t = static_cast<std::int16_t>(barco.Tamano);
    const auto f = static_cast<std::uint8_t>(barco.Fila);
    const auto c = static_cast<std::uint8_t>(barco.Columna);
    const bool libre =
        barco.Horizontal ? LibreHorizontal(tablero, t, f, c) : LibreVertical(tablero, t, f, c);
    return libre ? Juicio::Aceptado : Juicio::MalUbicado;
}

void EscribirBarco(Tablero& tablero, Flota flota, const Barco& barco) {
    const std::string texto =
        TextoDeBarco(barco.Tamano, flota == Flota::Jugador || barco.Horizontal);
    for (int i = 0; i < barco.Tamano; ++i) {
        tablero(barco.Horizontal ? barco.Fila : barco.Fila + i,
                barco.Horizontal ? barco.Columna + i : barco.Columna) = texto;
    }
}

bool LibreHorizontal(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                     std::uint8_t columna) {
    return RectanguloVacio(tablero, fila - 1, fila + 1, columna - 1, columna + tamano);
}

bool LibreVertical(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                   std::uint8_t columna) {
    return RectanguloVacio(tablero, fila - 1, fila + tamano, columna - 1, columna + 1);
}

bool EntraBarcoJugador(int tamano, int fila, int columna, bool horizontal) {
    return horizontal ? columna + tamano <= 10 : fila + tamano <= 10;
}

bool EntraBarcoMaquina(int tamano, int fila, int columna, bool horizontal) {
    return horizontal ? columna + tamano <= 10 : fila + tamano <= 9;
}

} // namespace zefrona
