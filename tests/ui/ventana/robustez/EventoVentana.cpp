/*
 * Turns an event type into its name through a table indexed by the enum's value, and leaves the
 * writing of whole sequences to CodigoDe.
 */
#include "EventoVentana.h"

#include "robustez/Escribir.h"

#include <array>
#include <cstddef>

namespace zefrona::robustez::ventana {

namespace {

// Must keep the order of Tipo: Tic1 has value 14 and sits at index 14.
constexpr std::array<std::string_view, CantidadDeTipos> Nombres{
    "ClicJugador", "ClicMaquina", "Clic",  "DobleClic", "Apretar", "Soltar",
    "ClicDerecho", "ClicEnPunto", "Tecla", "Escribir",  "Caminar", "Foco",
    "Cerrar",      "Tema",        "Tic1",  "Tic2",      "Llamar",  "Sondeo"};

} // namespace

std::string_view NombreDe(Tipo tipo) {
    return Nombres[static_cast<std::size_t>(tipo)];
}

std::string ComoCodigo(const Secuencia& secuencia) {
    return CodigoDe(secuencia);
}

} // namespace zefrona::robustez::ventana
