#include "Corrida.h"

#include <gtest/gtest.h>
#include <initializer_list>

namespace zefrona::robustez {
namespace {

using enum Tipo;

// Los cinco barcos acostados a lo largo de las filas 0 y 2, en el orden en que se eligen solos.
const Secuencia FlotaDelJugador{
    {ClicJugador, 0}, {ClicJugador, 2}, {ClicJugador, 5}, {ClicJugador, 20}, {ClicJugador, 25}};

// Un clic anidado llega con la caja de la partida nueva abierta, cuando aún no se puede poner
// un barco; sin anidar llega después y pone el barco de 1.
TEST(Corrida, UnEventoAnidadoLlegaDesdeDentroDeLaCaja) {
    struct Caso {
        int nivel;
        std::uint64_t anidados;
        int barcosPuestos;
    };
    for (const Caso caso : {Caso{1, 1, 0}, Caso{0, 0, 1}}) {
        Corrida corrida(3);
        const auto falla = corrida.Repetir({{NuevaPartida}, {ClicJugador, 0, caso.nivel}});
        EXPECT_FALSE(falla) << Describir(falla);
        EXPECT_EQ(corrida.cuentas().anidados, caso.anidados) << caso.nivel;
        EXPECT_EQ(corrida.partida().Estado().BarcosPuestos, caso.barcosPuestos) << caso.nivel;
    }
}

// Mientras la computadora pone su flota, la bomba deja pasar solo los tics: el tiro del
// jugador espera y llega después, contra la flota ya puesta.
TEST(Corrida, DuranteLaFlotaDeLaMaquinaUnClicAnidadoEspera) {
    Corrida corrida(3);
    Secuencia secuencia = FlotaDelJugador;
    secuencia.push_back({Tic1});
    secuencia.push_back({ClicMaquina, 55, 1});
    const auto falla = corrida.Repetir(secuencia);
    EXPECT_FALSE(falla) << Describir(falla);
    EXPECT_EQ(corrida.cuentas().anidados, 0U);
    EXPECT_FALSE(corrida.partida().Vista().Timer1Activo);
    EXPECT_TRUE(corrida.partida().Vista().Timer2Activo);
}

} // namespace
} // namespace zefrona::robustez
