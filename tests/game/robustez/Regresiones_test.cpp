// Las secuencias mínimas que rompieron una regla en la corrida al azar, repetidas tal cual.
#include "Corrida.h"

#include <gtest/gtest.h>
#include <string>

namespace zefrona::robustez {
namespace {

using enum Tipo;

// Tras salir, un clic en un botón de opción que llega desde una caja todavía abierta cambiaba
// el tamaño elegido.
TEST(Regresion, TrasSalirUnClicEnUnaOpcionNoCambiaNada) {
    Corrida corrida(19);
    const auto falla = corrida.Repetir({
        {Salir},
        {ClicOpcion, 4},
    });
    EXPECT_FALSE(falla) << Describir(falla);
}

// Una partida nueva pedida con la caja de otra partida nueva abierta terminaba entera; al
// cerrarse la caja de afuera, esta volvía a vaciar las rejillas y a habilitar las cinco
// opciones, aunque el jugador ya hubiera puesto un barco en la partida de adentro.
TEST(Regresion, UnaPartidaNuevaDentroDeLaCajaDeOtraNoDeshaceLoQueSigue) {
    Corrida corrida(49);
    const auto falla = corrida.Repetir({
        {NuevaPartida},
        {NuevaPartida, 0, 1},
        {ClicJugador, 77, 1},
    });
    EXPECT_FALSE(falla) << Describir(falla);
}

} // namespace
} // namespace zefrona::robustez
