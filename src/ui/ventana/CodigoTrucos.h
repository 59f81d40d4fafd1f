#pragma once

#include <string>

namespace zefrona::ui::ventana {

// El código de acceso de los trucos no va escrito en el programa como única posibilidad: se lee
// de la variable de entorno ZEFRONA_CODIGO_TRUCOS si está puesta y no vacía; si no, vale el de
// siempre.
inline constexpr const char* VariableCodigoTrucos = "ZEFRONA_CODIGO_TRUCOS";
inline constexpr const char* CodigoTrucosDeSiempre = "so calm";

std::string CodigoTrucos();

} // namespace zefrona::ui::ventana
