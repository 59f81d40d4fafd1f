/*
 * Looks the code up in the environment on every call and returns it as an independent string.
 */
#include "CodigoTrucos.h"

#include <cstdlib>

namespace zefrona::ui::ventana {

std::string CodigoTrucos() {
    const char* valor = std::getenv(VariableCodigoTrucos);
    if (valor == nullptr || *valor == '\0') {
        return CodigoTrucosDeSiempre;
    }
    return valor;
}

} // namespace zefrona::ui::ventana
