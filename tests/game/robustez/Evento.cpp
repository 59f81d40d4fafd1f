#include "Evento.h"

#include <array>

namespace zefrona::robustez {

namespace {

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
    std::string codigo;
    for (std::size_t i = 0; i < secuencia.size(); ++i) {
        const Evento& e = secuencia[i];
        codigo += "{";
        codigo += NombreDe(e.tipo);
        if (e.dato != 0 || e.nivel != 0) {
            codigo += ", " + std::to_string(e.dato);
        }
        if (e.nivel != 0) {
            codigo += ", " + std::to_string(e.nivel);
        }
        codigo += "},";
        // Cuatro eventos por renglón se leen de un vistazo.
        codigo += (i % 4 == 3 || i + 1 == secuencia.size()) ? "\n" : " ";
    }
    return codigo;
}

} // namespace zefrona::robustez
