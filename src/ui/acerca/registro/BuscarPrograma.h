#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zefrona::registro {

// Busca, en el orden de nombres, el primer programa que esté en alguna carpeta de path (las
// carpetas separadas por ':', como en la variable PATH) y devuelve su ruta completa. Cuenta un
// archivo común que se pueda ejecutar; las carpetas relativas no cuentan, porque no dan una
// ruta completa.
std::optional<std::string> BuscarPrograma(std::span<const std::string_view> nombres,
                                          std::string_view path);

} // namespace zefrona::registro
