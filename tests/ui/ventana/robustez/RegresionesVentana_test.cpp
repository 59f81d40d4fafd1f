// Las secuencias mínimas que rompieron una regla de la ventana, repetidas tal cual.
#include "CorridaVentana.h"

#include <gtest/gtest.h>

namespace zefrona::robustez::ventana {
namespace {

using enum Tipo;

// Sin regresiones todavía: una corrida vacía que solo abre y cierra la ventana.
TEST(RegresionVentana, AbrirYCerrarLaVentana) {
    CorridaVentana corrida(1);
    const auto falla = corrida.Repetir({});
    EXPECT_FALSE(falla) << Describir(falla);
}

} // namespace
} // namespace zefrona::robustez::ventana
