#pragma once

// Una persona al azar frente a la ventana: casi siempre hace algo que lleva la partida adelante
// (poner un barco donde entra, tirar, dejar latir un temporizador), a veces cualquier cosa con el
// ratón o el teclado, y detrás de un evento que abre una caja o bombea puede colar otros que
// lleguen desde dentro.
#include "CorridaVentana.h"

#include <cstdint>
#include <random>

namespace zefrona::robustez::ventana {

struct PesosVentana {
    double anidar = 0.5;    // probabilidad de colar anidados tras un evento que abre una caja
    double salir = 0;       // de terminar el programa (F4, "Salir", el cierre): acaba la corrida
    double sondear = 0.003; // de probar F4 en un proceso hijo
};

class GeneradorVentana {
public:
    explicit GeneradorVentana(std::uint64_t semilla, PesosVentana pesos = {});

    Secuencia Trozo(const CorridaVentana& corrida);

private:
    Evento DeArriba(const CorridaVentana& corrida);
    Evento Cualquiera(const CorridaVentana& corrida);
    int Hasta(int n);
    bool Moneda(double probabilidad);
    double Uniforme();

    std::mt19937_64 motor_;
    PesosVentana pesos_;
};

} // namespace zefrona::robustez::ventana
