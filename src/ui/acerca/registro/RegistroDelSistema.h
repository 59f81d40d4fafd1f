#pragma once

#include "Registro.h"

#include <memory>

namespace zefrona::registro {

// El registro de Windows donde lo hay; en otros sistemas, el que busca el programa en PATH.
std::unique_ptr<Registro> RegistroDelSistema();

} // namespace zefrona::registro
