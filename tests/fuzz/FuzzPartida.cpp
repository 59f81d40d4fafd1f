// El fuzzer de la partida: cada entrada es una semilla y una tira de eventos (ver DeBytes.h)
// que se entregan a los manejadores reales de Partida, con las reglas de la prueba de robustez
// comprobadas tras cada uno. Una regla rota escribe la prueba lista para Regresiones_test.cpp
// y aborta, y libFuzzer guarda la entrada.
#include "robustez/DeBytes.h"
#include "robustez/Explorador.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace zefrona::robustez;
    const CorridaDeBytes corrida = CorrerBytes(std::span(datos, tamano));
    if (corrida.falla) {
        const Hallazgo hallazgo =
            HallazgoEncogido(corrida.semilla, *corrida.falla, corrida.anotados);
        std::fprintf(stderr, "%s", hallazgo.Texto().c_str());
        std::abort();
    }
    return 0;
}
