// Cuánto tarda la computadora en poner su flota y cuántos intentos hace, sin eventos que correr.
#include "game/GeneradorAzar.h"
#include "game/UbicarBarcosMaquina.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <map>

namespace {

void UbicarFlota(benchmark::State& estado) {
    zefrona::GeneradorAzar azar(12345);
    zefrona::Tablero tablero;
    std::int64_t intentos = 0;
    for (auto _ : estado) {
        zefrona::UbicarBarcosMaquina(tablero, azar, [&] { return ++intentos > 0; });
        benchmark::DoNotOptimize(tablero);
    }
    estado.counters["intentos_por_flota"] = benchmark::Counter(
        static_cast<double>(intentos) / static_cast<double>(estado.iterations()));
}
BENCHMARK(UbicarFlota);

} // namespace
