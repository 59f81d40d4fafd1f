// Las secuencias mínimas que rompieron una regla de la ventana, repetidas tal cual.
#include "CorridaVentana.h"

#include <gtest/gtest.h>

namespace zefrona::robustez::ventana {
namespace {

using enum Tipo;

// Con el programa ya terminado, "Acerca del Autor", la ayuda o la historia abrían sus ventanas
// sobre una ventana del juego cerrada.
TEST(RegresionVentana, TrasSalirNoSeAbreNingunaVentana) {
    for (const int entrada : {6, 9, 13}) { // ayuda, historia, acerca
        CorridaVentana corrida(1000020);
        const auto falla = corrida.Repetir({
            {Cerrar, 2},
            {Llamar, entrada},
        });
        EXPECT_FALSE(falla) << entrada << ": " << Describir(falla);
    }
}

} // namespace
} // namespace zefrona::robustez::ventana
