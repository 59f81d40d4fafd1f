// El tic 2 del turno de la computadora, el que busca y tira, a través de la partida entera: con
// historiales de vacío a casi lleno, sin eventos que correr ni cajas que esperar. Debe caber
// holgado en un cuadro de pantalla, también cuando el azar ya no alcanza y se elige entre las
// celdas que quedan.
#include "Dobles.h"
#include "Mudos.h"
#include "game/Celdas.h"
#include "game/GeneradorAzar.h"
#include "game/Partida.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using zefrona::medicion::SinCajas;
using zefrona::medicion::SinEventos;
using zefrona::prueba::CasillasFijas;

struct Puesto {
    int tamano, fila, columna;
};

// La flota del jugador en el borde, fuera del alcance del azar: la computadora no acierta hasta
// agotar el bloque interior. La celda (0, 0) cuenta siempre como disparada, así que el barco
// que la ocupa nunca se hunde y la partida llega a casi llenar el historial.
constexpr Puesto FlotaEnElBorde[] = {{5, 0, 0}, {4, 0, 6}, {3, 9, 0}, {2, 9, 4}, {1, 9, 7}};

struct PuertosMudos {
    zefrona::GeneradorAzar azar{2024};
    SinCajas cajas;
    SinEventos bomba;
    CasillasFijas casillas;
    explicit PuertosMudos(bool dificil) { casillas.dificultadAlta = dificil; }
    zefrona::Puertos Todos() { return {azar, cajas, bomba, casillas}; }
};

int AguaDeLaMaquina(const zefrona::EstadoJuego& estado) {
    for (int k = 0; k < zefrona::CeldasPorRejilla; ++k) {
        if (estado.TableroMaquina(zefrona::FilaDe(k), zefrona::ColumnaDe(k)).empty()) {
            return k;
        }
    }
    return -1;
}

// Juega hasta que la computadora tiró 'tiros' veces y deja la partida justo antes del tic 2 del
// turno siguiente. El jugador tira siempre al mismo agua para no ganar nunca.
std::optional<zefrona::Partida> AntesDelTiro(PuertosMudos& puertos, int tiros) {
    zefrona::Partida partida(puertos.Todos(), "clave");
    partida.CargarVentana(1000.0);
    for (const Puesto& p : FlotaEnElBorde) {
        partida.ClickOpcion(p.tamano);
        partida.ClickCeldaJugador(zefrona::NumeroDeCelda(p.fila, p.columna));
    }
    partida.TickTimer1();
    const int agua = AguaDeLaMaquina(partida.Estado());
    for (int turno = 0; turno <= tiros; ++turno) {
        partida.ClickCeldaMaquina(agua);
        const int tics = turno < tiros ? 4 : 1;
        for (int tic = 0; tic < tics; ++tic) {
            partida.TickTimer2();
        }
    }
    const auto& estado = partida.Estado();
    if (estado.JuegoTerminado || estado.PasoMaquina != 1 || estado.TirosMaquina != tiros + 1) {
        return std::nullopt;
    }
    return partida;
}

void TicDelTiro(benchmark::State& estado) {
    PuertosMudos puertos(estado.range(1) != 0);
    const auto antes = AntesDelTiro(puertos, static_cast<int>(estado.range(0)));
    if (!antes) {
        estado.SkipWithError("la partida no llegó a ese historial");
        return;
    }
    for (auto _ : estado) {
        // Cada vuelta tira desde la misma partida; el azar sigue corriendo entre vueltas.
        zefrona::Partida partida = *antes;
        const auto inicio = std::chrono::steady_clock::now();
        partida.TickTimer2();
        const auto fin = std::chrono::steady_clock::now();
        const auto* vista = &partida.Vista();
        benchmark::DoNotOptimize(vista);
        estado.SetIterationTime(std::chrono::duration<double>(fin - inicio).count());
    }
}
// 0 tiros, medio interior, el interior menos una celda, interior agotado (se elige entre las
// celdas que quedan), casi toda la rejilla.
BENCHMARK(TicDelTiro)
    ->ArgsProduct({{0, 32, 63, 64, 98}, {0, 1}})
    ->ArgNames({"tiros", "dificil"})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
