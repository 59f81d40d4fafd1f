/*
 * Picks the registry implementation at compile time, so callers see only the Registro interface
 * and own the result.
 */
#include "RegistroDelSistema.h"

#ifdef _WIN32
#include "RegistroWindows.h"
#else
#include "RegistroPortatil.h"
#endif

namespace zefrona::registro {

std::unique_ptr<Registro> RegistroDelSistema() {
#ifdef _WIN32
    return std::make_unique<RegistroWindows>();
#else
    return std::make_unique<RegistroPortatil>();
#endif
}

} // namespace zefrona::registro
