#pragma once

#include "Version.h"

#include <string_view>

namespace zefrona::ui {

// La página del autor, la misma en la línea de trucos, la ayuda, la historia y el cuadro
// "Acerca del autor".
inline constexpr std::string_view PaginaDelAutor = PaginaDelProyecto;

} // namespace zefrona::ui
