// El fuzzer de la ventana: cada entrada es una semilla y una tira de eventos (ver
// DeBytesVentana.h) que llegan a Form1 como el ratón y el teclado de una persona, con las reglas
// de la partida y de la ventana comprobadas tras cada uno. Una regla rota escribe la prueba
// lista para RegresionesVentana_test.cpp y aborta, y libFuzzer guarda la entrada.
#include "Aplicacion.h"
#include "DeBytesVentana.h"
#include "ExploradorVentana.h"

#include <QApplication>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <span>
#include <string_view>

namespace {

// Cada intento de encoger abre una ventana nueva: con los sanitizers, unos cientos caben en el
// tiempo que libFuzzer da a una entrada.
constexpr std::size_t IntentosDeEncoger = 300;

// F4 se prueba al final de las entradas (tres semillas de cada cuatro terminan así, ver
// CorridaVentana::TerminarAlFinal), en este mismo proceso, desde el estado en que quedó: probarlo
// además en medio, en un proceso hijo, copia el proceso entero con los sanitizers y no encuentra
// nada que el final de otra entrada no encuentre, porque cada estado del medio es el final de una
// entrada más corta. Pintar la ventana entera lleva casi tanto como abrirla: se hace en una entrada
// de cada tantas, elegida por sus propios bytes y no por cuántas vinieron antes, así la misma
// entrada se pinta siempre igual, repetida sola o cuando libFuzzer la corre otra vez para buscar
// fugas (lo que depende de cuántas cosas Qt liberó a tiempo y no de la entrada).
constexpr std::size_t PintarCada = 4;

bool Pintar(const std::uint8_t* datos, std::size_t tamano) {
    const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
    return std::hash<std::string_view>{}(bytes) % PintarCada == 0;
}

// Hasta dónde llegaron todas las entradas, escrito al terminar.
zefrona::robustez::ventana::Alcance alcance;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace zefrona::robustez::ventana;
    ElegirPantallaSinVentanas();
    static int argc = 1;
    static char nombre[] = "fuzz_ventana";
    static char* argv[] = {nombre, nullptr};
    // Vive hasta el final del proceso: destruirla al salir, tras las variables estáticas de Qt,
    // no termina bien.
    static auto* aplicacion = new QApplication(argc, argv);
    PrepararAplicacion(*aplicacion);
    std::atexit(
        [] { std::fprintf(stderr, "Alcance de las entradas:\n%s", alcance.Tabla().c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
    using namespace zefrona::robustez::ventana;
    const Costosas costosas{.sondear = false, .pintar = Pintar(datos, tamano)};
    const CorridaDeBytes corrida = CorrerBytesCon(std::span(datos, tamano), costosas);
    alcance += corrida.cuentas.alcance;
    if (corrida.falla) {
        const HallazgoVentana hallazgo =
            HallazgoEncogido(corrida.semilla, *corrida.falla, corrida.anotados, IntentosDeEncoger);
        std::fprintf(stderr, "%s", hallazgo.Texto().c_str());
        std::abort();
    }
    return 0;
}
