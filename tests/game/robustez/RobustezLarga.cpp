// La corrida larga de robustez: millones de eventos. Escribe cuántos eventos y partidas cubrió y
// termina con 1 si alguna regla se rompe, con la secuencia mínima que lo muestra.
#include "Explorador.h"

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
    using namespace zefrona::robustez;
    Plan plan;
    // Semillas que la corrida de scripts/test no usa.
    plan.primeraSemilla = 1'000'000;
    plan.semillas = argc > 1 ? std::stoull(argv[1]) : 4000;
    plan.eventosPorSemilla = 2000;
    const Informe informe = Explorar(plan);
    const Cuentas& c = informe.cuentas;
    std::printf("%llu eventos de arriba, %llu anidados, %llu partidas, %llu ganadas (%llu por la "
                "computadora), %llu pasadas del turno 65, %llu sondeos\n",
                Numero(c.eventos), Numero(c.anidados), Numero(c.partidas), Numero(c.ganadas),
                Numero(c.ganadasPorLaMaquina), Numero(c.pasadasDe65), Numero(c.sondeos));
    if (informe.hallazgo) {
        std::printf("%s", informe.hallazgo->Texto().c_str());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
