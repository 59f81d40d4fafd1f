// La corrida larga de la ventana: un millón de eventos de la persona al azar. Escribe cuántos
// cubrió y a qué ritmo, y termina con 1 si alguna regla se rompe, con la secuencia mínima.
#include "Aplicacion.h"
#include "ExploradorVentana.h"

#include <QApplication>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

unsigned long long Numero(std::uint64_t n) {
    return static_cast<unsigned long long>(n);
}

} // namespace

int main(int argc, char** argv) {
    using namespace zefrona::robustez::ventana;
    ElegirPantallaSinVentanas();
    QApplication aplicacion(argc, argv);
    PrepararAplicacion(aplicacion);
    PlanVentana plan;
    // Semillas que la corrida corta no usa.
    plan.primeraSemilla = 1'000'000;
    plan.semillas = argc > 1 ? std::stoull(argv[1]) : 2000;
    plan.eventosPorSemilla = 500;
    const auto inicio = std::chrono::steady_clock::now();
    const InformeVentana informe = Explorar(plan);
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    const CuentasVentana& c = informe.cuentas;
    std::printf("%llu eventos de arriba y %llu anidados en %.0f s (%.0f por segundo), %llu cajas, "
                "%llu bombeos, %llu ganadas, %llu salidas, %llu sondeos\n",
                Numero(c.eventos), Numero(c.anidados), segundos,
                static_cast<double>(c.eventos + c.anidados) / segundos, Numero(c.cajas),
                Numero(c.bombeos), Numero(c.ganadas), Numero(c.salidas), Numero(c.sondeos));
    std::printf("%s", c.alcance.Tabla().c_str());
    if (informe.hallazgo) {
        std::printf("%s", informe.hallazgo->Texto().c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
