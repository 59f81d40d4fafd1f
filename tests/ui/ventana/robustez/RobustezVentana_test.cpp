#include "ExploradorVentana.h"

#include <gtest/gtest.h>
#include <iostream>
#include <optional>
#include <string>

namespace zefrona::robustez::ventana {
namespace {

// Unas corridas cortas con semillas fijas: la persona al azar pone la flota, tira, abre cajas
// dentro de cajas, cambia el foco y el tema, y cada regla de la ventana se comprueba tras cada
// evento. La corrida larga (robustez_ventana_larga) juega las mismas con muchas más semillas.
TEST(RobustezVentana, UnasPartidasAlAzarNoRompenNingunaRegla) {
    PlanVentana plan;
    plan.semillas = 10;
    plan.eventosPorSemilla = 800;
    plan.pesos.salir = 0.001;
    plan.pesos.sondear = 0.01;
    const InformeVentana informe = Explorar(plan);
    ASSERT_FALSE(informe.hallazgo) << informe.hallazgo->Texto();

    // Que la corrida llegue lejos: si la persona al azar dejara de ganar partidas, de abrir
    // cajas o de colar eventos en ellas, esta prueba ya no probaría nada.
    const CuentasVentana& c = informe.cuentas;
    std::cout << c.eventos << " eventos de arriba, " << c.anidados << " anidados, " << c.cajas
              << " cajas, " << c.bombeos << " bombeos, " << c.ganadas << " ganadas, " << c.salidas
              << " salidas, " << c.sondeos << " sondeos, " << c.finalesConF4
              << " terminadas con F4\n"
              << c.alcance.Tabla();
    EXPECT_GE(c.ganadas, 2U);
    EXPECT_GT(c.cajas, 100U);
    EXPECT_GT(c.anidados, c.eventos / 20);
    EXPECT_GE(c.salidas, plan.semillas);
    EXPECT_GE(c.sondeos, 5U);
    // F4 al final de la corrida, en el mismo proceso: lo único que lo prueba en el fuzzer.
    EXPECT_GE(c.finalesConF4, 1U);
}

} // namespace
} // namespace zefrona::robustez::ventana
