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
#include <span>

namespace {

// Cada intento de encoger abre una ventana nueva: con los sanitizers, unos cientos caben en el
// tiempo que libFuzzer da a una entrada.
constexpr std::size_t IntentosDeEncoger = 300;

// F4 en un proceso hijo copia el proceso entero, sanitizers incluidos, y pintar la ventana entera
// lleva casi tanto como abrirla: se hacen en una entrada de cada tantas, empezando por la
// primera, así una entrada repetida sola los hace igual.
constexpr std::uint64_t SondearCada = 16;
constexpr std::uint64_t PintarCada = 4;
std::uint64_t entradas = 0;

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
    const Costosas costosas{entradas % SondearCada == 0, entradas % PintarCada == 0};
    ++entradas;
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
