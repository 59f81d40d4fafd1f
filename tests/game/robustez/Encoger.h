#pragma once

// Achica una secuencia que rompe una regla hasta la más corta que se encuentre y la siga
// rompiendo: quita trozos cada vez más chicos y después simplifica cada evento que queda.
#include "Evento.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace zefrona::robustez {

// Responde, si la secuencia todavía falla como la original, cuántos eventos usó hasta fallar.
using FallaTras = std::function<std::optional<std::size_t>(const Secuencia&)>;

Secuencia Encoger(Secuencia secuencia, const FallaTras& fallaTras,
                  std::size_t intentosMaximos = 20000);

} // namespace zefrona::robustez
