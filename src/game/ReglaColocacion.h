#pragma once

#include "Flota.h"
#include "Tablero.h"

#include <cstdint>

namespace zefrona {

// Un barco es una fila de celdas que sale de (fila, columna) hacia la derecha (acostado) o
// hacia abajo (parado). Se acepta en dos pasos, siempre en este orden: que entre en la rejilla
// (cada flota con sus límites) y que ni él ni el anillo de celdas que lo rodea, diagonales
// incluidas, toquen otro barco.
struct Barco {
    int Tamano = 1;
    int Fila = 0;
    int Columna = 0;
    bool Horizontal = true;
};

enum class Juicio { Aceptado, NoEntra, MalUbicado };

// Las dos pruebas en su orden, con los límites de la flota dada. No cambia el tablero.
Juicio JuzgarBarco(const Tablero& tablero, Flota flota, const Barco& barco);

// Escribe un barco ya aceptado con el texto de su flota: el jugador pone siempre " n"; la
// computadora, " n" acostado y la cifra sola parado.
void EscribirBarco(Tablero& tablero, Flota flota, const Barco& barco);

// Prueba de despeje de un barco acostado: el rectángulo de filas fila-1..fila+1 y columnas
// columna-1..columna+tamano debe estar vacío. Solo se llama tras la prueba de entrada.
bool LibreHorizontal(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                     std::uint8_t columna);
// Lo mismo para un barco parado: filas fila-1..fila+tamano, columnas columna-1..columna+1.
bool LibreVertical(const Tablero& tablero, std::int16_t tamano, std::uint8_t fila,
                   std::uint8_t columna);

// El jugador puede llevar un barco hasta la última fila o columna en ambas direcciones.
bool EntraBarcoJugador(int tamano, int fila, int columna, bool horizontal);
// La computadora, igual acostada; parada su última celda queda como mucho en la fila 8, así
// que sus barcos solo llegan a la fila 9 acostados.
bool EntraBarcoMaquina(int tamano, int fila, int columna, bool horizontal);

} // namespace zefrona
