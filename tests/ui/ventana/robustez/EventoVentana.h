#pragma once

// Lo que una persona puede hacerle a la ventana del juego, tal como lo repite la corrida de la
// ventana: el ratón y el teclado de verdad, el foco, el tema, los tics de los temporizadores y
// las entradas públicas de Form1. El nivel dice, como en la corrida de la partida, si el evento
// llega desde dentro de una caja o de un bombeo de la cola (ver CorridaVentana.h).
#include "robustez/EventoDe.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zefrona::robustez::ventana {

enum class Tipo : std::uint8_t {
    ClicJugador, // clic en la celda dato de "Tus barcos"
    ClicMaquina, // clic en la celda dato de "Mis barcos"
    Clic,        // clic izquierdo en el blanco dato (ver Blancos.h)
    DobleClic,   // doble clic izquierdo en el blanco
    Apretar,     // solo baja el botón izquierdo sobre el blanco
    Soltar,      // solo lo suelta sobre el blanco
    ClicDerecho, // clic con el botón derecho en el blanco
    ClicEnPunto, // clic en un punto de la ventana del juego: dato da columna y fila de una red 16 ×
                 // 16
    Tecla,    // la tecla dato de la tabla, a la ventana que tiene el teclado
    Escribir, // Ctrl+A y un texto (el código de los trucos u otro) en la ventana con el teclado
    Caminar,  // con Tab y flechas, el cursor a una celda o contra un borde (ver Entradas.h)
    Foco,     // activa una ventana: la del juego, el cuadro "Acerca", la caja de arriba o una ajena
    Cerrar,   // el botón de cierre de la caja de arriba, del cuadro o de la ventana del juego
    Tema,     // la paleta de la aplicación: clara u oscura
    Tic1,     // un tic de Timer1, si late
    Tic2,     // un tic de Timer2, si late
    Llamar,   // una entrada pública de Form1: partida nueva, trucos, ayuda, historia o acerca
    Sondeo,   // en un proceso hijo, F4 desde aquí termina el programa limpio
};
inline constexpr int CantidadDeTipos = static_cast<int>(Tipo::Sondeo) + 1;

using Evento = EventoDe<Tipo>;
using Secuencia = std::vector<Evento>;

constexpr bool LlevaDato(Tipo tipo) {
    return !EsTemporizador(tipo) && tipo != Tipo::Sondeo;
}
// Los que llegan como ratón o teclado de la persona.
constexpr bool EsDeLaPersona(Tipo tipo) {
    return tipo <= Tipo::Caminar;
}

std::string_view NombreDe(Tipo tipo);

// La secuencia como código para pegar en una prueba (con "using enum Tipo;").
std::string ComoCodigo(const Secuencia& secuencia);

} // namespace zefrona::robustez::ventana
