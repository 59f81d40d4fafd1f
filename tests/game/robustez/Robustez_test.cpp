#include "Explorador.h"

#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>

namespace zefrona::robustez {
namespace {

// Miles de partidas con semillas fijas, con eventos anidados en cajas y bombeos, las reglas
// comprobadas tras cada evento y sondeos de que cada partida puede reiniciarse y terminarse.
TEST(Robustez, MilesDePartidasAlAzarNoRompenNingunaRegla) {
    Plan plan;
    plan.semillas = 400;
    plan.eventosPorSemilla = 1500;
    const Informe informe = Explorar(plan);
    ASSERT_FALSE(informe.hallazgo) << informe.hallazgo->Texto();

    // Que la corrida de verdad llegue lejos: si el jugador al azar dejara de ganar partidas o
    // de colar eventos anidados, esta prueba ya no probaría nada. Las semillas que tiran mal
    // juegan pocas partidas y largas, que casi siempre gana la computadora: sus victorias se
    // cuentan aparte.
    const Cuentas& c = informe.cuentas;
    const Cuentas& mal = informe.tirandoMal;
    std::cout << c.eventos << " eventos de arriba, " << c.anidados << " anidados, " << c.partidas
              << " partidas, " << c.ganadas << " ganadas (" << c.ganadasPorLaMaquina
              << " por la computadora), " << c.pasadasDe65 << " pasadas del turno 65, " << c.sondeos
              << " sondeos; al tirar mal, " << mal.partidas << " partidas, " << mal.ganadas
              << " ganadas (" << mal.ganadasPorLaMaquina << " por la computadora)\n";
    EXPECT_GT(c.partidas, 1000U);
    EXPECT_GT(c.ganadas - mal.ganadas, 800U);
    EXPECT_GT(mal.ganadasPorLaMaquina, 10U);
    EXPECT_GT(c.pasadasDe65, 30U);
    EXPECT_GT(c.anidados, c.eventos / 10);
    EXPECT_GT(c.sondeos, 1000U);
}

} // namespace
} // namespace zefrona::robustez
