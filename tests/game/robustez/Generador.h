#pragma once

// Un jugador al azar que mira la partida: casi siempre hace algo que la lleva adelante (poner un
// barco donde entra, tirar, dejar correr un temporizador), a veces cualquier cosa, y detrás de
// cada evento puede colar otros que lleguen desde dentro de sus manejadores.
#include "Evento.h"
#include "game/Controles.h"
#include "game/Partida.h"

#include <cstdint>
#include <random>

namespace zefrona::robustez {

// Cuánto de cada cosa hace el jugador al azar.
struct Pesos {
    double anidar = 0.5;   // probabilidad de colar anidados tras un evento que abre una caja
    double salir = 0;      // de cerrar el programa: termina la corrida
    double sondear = 0.01; // de sondear si la partida sigue viva
    // En su turno, el peso de tirar a un barco enemigo, a una celda aún sin tirar y a cualquier
    // celda. Un jugador que tira mal alarga la partida hasta que la computadora agota celdas.
    double aUnBarco = 3;
    double sinTirar = 3;
    double aCualquiera = 0.3;
};

class Generador {
public:
    explicit Generador(std::uint64_t semilla, Pesos pesos = {});

    // Un evento de arriba y, quizá, algunos anidados detrás.
    Secuencia Trozo(const Partida& partida, const Controles& casillas);

private:
    Evento DeArriba(const Partida& partida, const Controles& casillas);
    Evento Cualquiera(const Partida& partida);
    int Hasta(int n); // entero uniforme en 0..n-1
    bool Moneda(double probabilidad);

    std::mt19937_64 motor_;
    Pesos pesos_;
};

} // namespace zefrona::robustez
