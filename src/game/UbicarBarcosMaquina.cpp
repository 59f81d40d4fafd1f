#include "UbicarBarcosMaquina.h"

#include "Celdas.h"
#include "Redondeo.h"
#include "ReglaColocacion.h"

#include <cstdint>

namespace zefrona {

namespace {

// Un intento para un barco; escribe el barco y responde verdadero si entró y quedó despejado.
bool IntentarBarco(Tablero& tablero, FuenteAzar& azar, int tamano) {
    const int fila = MasCercano(azar.Siguiente() * 9);
    const int columna = MasCercano(azar.Siguiente() * 9);
    const bool horizontal = MasCercano(azar.Siguiente()) == 1;

    if (!EntraBarcoMaquina(tamano, fila, columna, horizontal)) {
        return false;
    }
    const auto t = static_cast<std::int16_t>(tamano);
    const auto f = static_cast<std::uint8_t>(fila);
    const auto c = static_cast<std::uint8_t>(columna);
    const bool libre =
        horizontal ? LibreHorizontal(tablero, t, f, c) : LibreVertical(tablero, t, f, c);
    if (!libre) {
        return false;
    }
    // Acostado se escribe " n"; parado, la cifra sola.
    const std::string texto = TextoDeBarco(tamano, horizontal);
    for (int i = 0; i < tamano; ++i) {
        tablero(horizontal ? fila : fila + i, horizontal ? columna + i : columna) = texto;
    }
    return true;
}

} // namespace

bool UbicarBarcosMaquina(Tablero& tableroMaquina, FuenteAzar& azar, const BombearYSeguir& bombear) {
    tableroMaquina.VaciarJugables();
    // Cada flota parcial de 5 a 2 deja lugar para el barco siguiente, así que cada bucle
    // termina.
    for (int tamano = 5; tamano >= 1; --tamano) {
        do {
            if (!bombear()) {
                return false;
            }
        } while (!IntentarBarco(tableroMaquina, azar, tamano));
    }
    return true;
}

} // namespace zefrona
