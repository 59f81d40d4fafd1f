/*
 * Gives each event type its name and writes a sequence as C++ text through CodigoDe, which calls
 * NombreDe per event.
 */
#include "Evento.h"

#include "Escribir.h"

#include <array>
#include <cstddef>

namespace zefrona::robustez {

namespace {

// Same order as Tipo, whose value is the index: Tic1 is 14, so Nombres[14]. A name left out still
// compiles, leaving the last entry empty.
constexpr std::array<std::string_view, CantidadDeTipos> Nombres{
    "ClicJugador",  "ClicMaquina",   "ClicOpcion",
    "TildarCheck1", "TildarCheck2",  "TildarDificultad",
    "NuevaPartida", "ClicMisBarcos", "ElegirTrucos",
    "EnterBueno",   "EnterMalo",     "Ayuda",
    "Historia",     "AcercaDe",      "Tic1",
    "Tic2",         "Salir",         "Sondeo"};

} // namespace

std::string_view NombreDe(Tipo tipo) {
    return Nombres[static_cast<std::size_t>(tipo)];
}

std::string ComoCodigo(const Secuencia& secuencia) {
    return CodigoDe(secuencia);
}

} // namespace zefrona::robustez
