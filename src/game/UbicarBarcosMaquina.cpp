#include "UbicarBarcosMaquina.h"

#include "Flota.h"
#include "Redondeo.h"
#include "ReglaColocacion.h"

namespace zefrona {

namespace {

// Un intento para un barco; escribe el barco y responde verdadero si entró y quedó despejado.
bool IntentarBarco(Tablero& tablero, FuenteAzar& azar, int tamano) {
    const int fila = MasCercano(azar.Siguiente() * 9);
    const int columna = MasCercano(azar.Siguiente() * 9);
    const bool horizontal = MasCercano(azar.Siguiente()) == 1;

    const Barco barco{tamano, fila, columna, horizontal};
    if (JuzgarBarco(tablero, Flota::Maquina, barco) != Juicio::Aceptado) {
        return false;
    }
    EscribirBarco(tablero, Flota::Maquina, barco);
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
