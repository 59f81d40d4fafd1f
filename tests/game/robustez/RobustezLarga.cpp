// La corrida larga de robustez: millones de eventos. Escribe cuántos eventos y partidas cubrió y
// termina con 1 si alguna regla se rompe, con la secuencia mínima que lo muestra.
#include "Explorador.h"

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    using namespace zefrona::robustez;
    Plan plan;
    // Semillas que la corrida de scripts/test no usa.
    plan.primeraSemilla = 1'000'000;
    plan.semillas = argc > 1 ? std::stoull(argv[1]) : 4000;
    plan.eventosPorSemilla = 2000;
    const Informe informe = Explorar(plan);
    const Cuentas& c = informe.cuentas;
    std::printf(
        "%llu eventos de arriba, %llu anidados, %llu partidas, %llu ganadas, %llu sondeos\n",
        static_cast<unsigned long long>(c.eventos), static_cast<unsigned long long>(c.anidados),
        static_cast<unsigned long long>(c.partidas), static_cast<unsigned long long>(c.ganadas),
        static_cast<unsigned long long>(c.sondeos));
    if (informe.hallazgo) {
        std::printf("%s", informe.hallazgo->Texto().c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
