#pragma once

// Los eventos que la ventana entrega a la partida, tal como los repite el modelo de robustez.
#include "EventoDe.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zefrona::robustez {

enum class Tipo : std::uint8_t {
    ClicJugador,      // celda dato de Label2
    ClicMaquina,      // celda dato de Label1
    ClicOpcion,       // Option1..Option5, dato 1..5; solo si está habilitada
    TildarCheck1,     // solo si está habilitada
    TildarCheck2,     // solo si está habilitada
    TildarDificultad, // chkDificultad, siempre habilitada
    NuevaPartida,     // mnuReiniciar
    ClicMisBarcos,    // Label4
    ElegirTrucos,     // mnuCheats, solo si está a la vista
    EnterBueno,       // Command1 con el código de acceso, solo si está a la vista
    EnterMalo,        // Command1 con un texto equivocado (dato elige cuál)
    Ayuda,            // seis cajas
    Historia,         // ocho cajas
    AcercaDe,         // la caja que puede mostrar el cuadro "Acerca del autor"
    Tic1,             // solo mientras Timer1 corre
    Tic2,             // solo mientras Timer2 corre
    Salir,            // mnuSalir o cerrar la ventana
    Sondeo,           // no es de la ventana: prueba, sobre copias, que la partida sigue viva
};
inline constexpr int CantidadDeTipos = static_cast<int>(Tipo::Sondeo) + 1;

// Un evento de la partida: el tipo, el dato y el nivel de anidado (ver EventoDe.h).
using Evento = EventoDe<Tipo>;
using Secuencia = std::vector<Evento>;

constexpr bool LlevaDato(Tipo tipo) {
    return tipo == Tipo::ClicJugador || tipo == Tipo::ClicMaquina || tipo == Tipo::ClicOpcion ||
           tipo == Tipo::EnterMalo;
}

std::string_view NombreDe(Tipo tipo);

// La secuencia escrita como código C++ para pegarla en una prueba: {ClicJugador, 37},
// {Tic2, 0, 1}, ... (con "using enum Tipo;").
std::string ComoCodigo(const Secuencia& secuencia);

} // namespace zefrona::robustez
