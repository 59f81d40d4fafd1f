// La búsqueda del tiro de la computadora con historiales de vacío a casi lleno, sin eventos que
// correr: debe caber holgada en un cuadro de pantalla, también cuando se agota el azar.
#include "Dobles.h"
#include "game/BusquedaObjetivo.h"
#include "game/Celdas.h"
#include "game/GeneradorAzar.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using zefrona::prueba::CasillasFijas;

// Un historial con las primeras 'tiros' celdas: primero el bloque interior, después el borde.
zefrona::EstadoJuego ConTiros(int tiros) {
    std::vector<int> orden;
    for (int pasada = 0; pasada < 2; ++pasada) {
        for (int k = 1; k < zefrona::CeldasPorRejilla; ++k) {
            const int f = zefrona::FilaDe(k);
            const int c = zefrona::ColumnaDe(k);
            const bool interior = f >= 1 && f <= 8 && c >= 1 && c <= 8;
            if (interior == (pasada == 0)) {
                orden.push_back(k);
            }
        }
    }
    zefrona::EstadoJuego estado;
    for (int i = 0; i < tiros; ++i) {
        estado.HistorialTiros.Anotar(
            static_cast<std::size_t>(i + 1),
            zefrona::Tiro{static_cast<std::uint8_t>(zefrona::FilaDe(orden[i])),
                          static_cast<std::uint8_t>(zefrona::ColumnaDe(orden[i]))});
    }
    estado.TirosMaquina = static_cast<std::uint8_t>(tiros);
    // Cazando alrededor de (4, 4), cuya ventana queda agotada en cuanto se llena el interior.
    estado.Cazando = true;
    estado.UltimaFila = 4;
    estado.UltimaColumna = 4;
    return estado;
}

void BuscarTiro(benchmark::State& estado) {
    const zefrona::EstadoJuego juego = ConTiros(static_cast<int>(estado.range(0)));
    CasillasFijas casillas;
    casillas.dificultadAlta = estado.range(1) != 0;
    zefrona::GeneradorAzar azar(777);
    for (auto _ : estado) {
        auto tiro = zefrona::BuscarObjetivo(juego, casillas, azar, [] { return true; });
        benchmark::DoNotOptimize(tiro);
    }
}
// 0 tiros, medio interior, el interior menos una celda, interior agotado, casi toda la rejilla.
BENCHMARK(BuscarTiro)->ArgsProduct({{0, 32, 63, 64, 98}, {0, 1}})->ArgNames({"tiros", "dificil"});

} // namespace
