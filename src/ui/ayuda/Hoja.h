#pragma once

#include "game/CajaMensajes.h"

#include <span>
#include <string_view>

namespace zefrona::ui {

// Una página de la ayuda o de la historia: una caja con su título, su icono y su texto. Si
// LlevaLaPagina, la dirección del autor sigue al texto, y tras ella TrasLaPagina.
struct Hoja {
    std::string_view Titulo;
    zefrona::Icono Icono;
    std::string_view Texto;
    bool LlevaLaPagina = false;
    std::string_view TrasLaPagina = {};
};

// Muestra las hojas en orden; cada caja espera a que el jugador la cierre.
void MostrarHojas(std::span<const Hoja> hojas, CajaMensajes& cajas);

} // namespace zefrona::ui
