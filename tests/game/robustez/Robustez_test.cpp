#include "Explorador.h"

#include <gtest/gtest.h>

namespace zefrona::robustez {
namespace {

// Miles de partidas con semillas fijas, con eventos anidados en cajas y bombeos, las reglas
// comprobadas tras cada evento y sondeos de que cada partida puede reiniciarse y terminarse.
TEST(Robustez, MilesDePartidasAlAzarNoRompenNingunaRegla) {
    Plan plan;
    plan.semillas = 300;
    plan.eventosPorSemilla = 1500;
    const Informe informe = Explorar(plan);
    ASSERT_FALSE(informe.hallazgo) << informe.hallazgo->Texto();

    // Que la corrida de verdad llegue lejos: si el jugador al azar dejara de ganar partidas o
    // de colar eventos anidados, esta prueba ya no probaría nada.
    const Cuentas& c = informe.cuentas;
    std::cout << c.eventos << " eventos de arriba, " << c.anidados << " anidados, " << c.partidas
              << " partidas, " << c.ganadas << " ganadas, " << c.sondeos << " sondeos\n";
    EXPECT_GT(c.partidas, 1000U);
    EXPECT_GT(c.ganadas, 1000U);
    EXPECT_GT(c.anidados, c.eventos / 10);
    EXPECT_GT(c.sondeos, 1000U);
}

} // namespace
} // namespace zefrona::robustez
