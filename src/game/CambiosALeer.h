#pragma once

#include "DescripcionCelda.h"
#include "VistaJuego.h"

#include <optional>
#include <string>

namespace zefrona {

// La celda que tiene el foco del teclado, si alguna lo tiene.
struct CeldaEnFoco {
    Bando bando;
    int celda;
};

// Lo que cambió a la vista entre dos momentos, dicho en una frase para quien no ve la ventana:
// la celda del cursor si cambió, la única celda que cambió en una rejilla (el tiro de la
// computadora), el barco que se eligió solo, y las dos líneas de estado. Vacía si no cambió
// nada que decir. Sale solo de las vistas: lo que el tablero esconde no llega aquí.
std::string CambiosALeer(const VistaJuego& antes, const VistaJuego& ahora,
                         std::optional<CeldaEnFoco> foco);

} // namespace zefrona
