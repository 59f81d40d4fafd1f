/*
 * Builds a random player's events one chunk at a time: a top-level event chosen from the current
 * game state, then possibly events that arrive while its handler is still running. Trozo takes the
 * first from DeArriba and the rest from Cualquiera, and only reads the game, so nested events are
 * drawn from the state before the top-level one is played. Every draw comes from the one seeded
 * engine, so adding, removing or reordering draws changes what each seed plays.
 */
#include "Generador.h"

#include "Apuntar.h"
#include "Opciones.h"
#include "game/Celdas.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zefrona::robustez {

namespace {

using Opcion = OpcionDe<Evento>;

// Los eventos que se cuelan desde dentro de un manejador, con su peso: sobre todo tics, partidas
// nuevas y clics, que son los que pueden pisar lo que el manejador tenía a medias.
struct PesoDeTipo {
    Tipo tipo;
    // Relative, not a probability: Cualquiera divides by the sum, so Tic2 gets 3 of 14.35, about
    // 21%.
    double peso;
};
// Sondeo is absent, so it is never nested; Salir is absent because Trozo draws it separately.
constexpr std::array<PesoDeTipo, 16> PesosAnidados{{
    {Tipo::Tic2, 3},
    {Tipo::Tic1, 2},
    {Tipo::NuevaPartida, 0.15},
    {Tipo::ClicJugador, 2},
    {Tipo::ClicMaquina, 2},
    {Tipo::ClicOpcion, 1},
    {Tipo::TildarCheck1, 0.5},
    {Tipo::TildarCheck2, 0.5},
    {Tipo::TildarDificultad, 1},
    {Tipo::ClicMisBarcos, 0.3},
    {Tipo::ElegirTrucos, 0.5},
    {Tipo::EnterBueno, 0.5},
    {Tipo::EnterMalo, 0.3},
    {Tipo::Ayuda, 0.2},
    {Tipo::Historia, 0.2},
    {Tipo::AcercaDe, 0.2},
}};

// Si el manejador del evento, en el estado de ahora, mostrará una caja o bombeará la cola.
bool AbreCajaOBombea(const Evento& evento, const Partida& partida) {
    const EstadoJuego& e = partida.Estado();
    const VistaJuego& v = partida.Vista();
    switch (evento.tipo) {
    case Tipo::Tic1:
        return v.Timer1Activo && e.BarcosPuestos == BarcosPorFlota;
    case Tipo::Tic2:
        return v.Timer2Activo && e.PasoMaquina == 1;
    case Tipo::ClicMaquina:
        return e.AciertosJugador == CeldasDeFlota ||
               (e.TurnoJugador == TurnoDelJugador &&
                !e.TableroMaquina(FilaDe(evento.dato), ColumnaDe(evento.dato)).empty());
    case Tipo::ClicJugador:
        // True for every click while placing, since whether the ship fits is not checked here.
        return e.BarcosPuestos < BarcosPorFlota; // si lo rechaza
    case Tipo::NuevaPartida:
    case Tipo::Ayuda:
    case Tipo::Historia:
    case Tipo::AcercaDe:
        return true;
    default:
        return false;
    }
}

} // namespace

// The product wraps modulo 2^64; as the multiplier is odd, different seeds still give different
// engine seeds.
Generador::Generador(std::uint64_t semilla, Pesos pesos)
    : motor_(semilla * 0x9E3779B97F4A7C15ULL + 12345), pesos_(pesos) {}

// n must be positive: zero would divide by zero.
int Generador::Hasta(int n) {
    return static_cast<int>(motor_() % static_cast<std::uint64_t>(n));
}

bool Generador::Moneda(double probabilidad) {
    // The top 53 bits fit a double exactly, giving a value in [0, 1) that never rounds up to 1. A
    // probability of 0 therefore never succeeds, yet still uses up a draw.
    return static_cast<double>(motor_() >> 11) * 0x1.0p-53 < probabilidad;
}

Secuencia Generador::Trozo(const Partida& partida, const Controles& casillas) {
    Secuencia trozo{DeArriba(partida, casillas)};
    // Los anidados sirven detrás de un evento cuyo manejador abre una caja o bombea; detrás de
    // los demás llegan después, como eventos sueltos.
    const double anidar = AbreCajaOBombea(trozo.front(), partida) ? pesos_.anidar : 0.02;
    if (Moneda(anidar)) {
        // Cada anidado cae a lo sumo un nivel más hondo que el anterior.
        int nivel = 0;
        const int cuantos = 1 + Hasta(6);
        for (int i = 0; i < cuantos; ++i) {
            // The first is at level 1; after level 2 the next can be 1 to 3, and none goes past 4.
            // A run such as 1, 2, 3, 1 is possible, but 1, 3 is not.
            nivel = 1 + Hasta(std::min(nivel + 1, 4));
            Evento evento = Moneda(pesos_.salir * 2) ? Evento{Tipo::Salir} : Cualquiera(partida);
            evento.nivel = nivel;
            trozo.push_back(evento);
        }
    }
    return trozo;
}

Evento Generador::DeArriba(const Partida& partida, const Controles& casillas) {
    if (Moneda(pesos_.salir)) {
        return Evento{Tipo::Salir};
    }
    // Reached only if the exit draw failed, so these early chances chain rather than add.
    if (Moneda(pesos_.sondear)) {
        return Evento{Tipo::Sondeo};
    }
    if (Moneda(0.05)) {
        return Cualquiera(partida);
    }
    const EstadoJuego& e = partida.Estado();
    const VistaJuego& v = partida.Vista();
    const bool colocando = e.BarcosPuestos < BarcosPorFlota;

    std::vector<Opcion> opciones;
    auto agregar = [&](double peso, Tipo tipo, int dato = 0) {
        opciones.push_back(Opcion{peso, Evento{tipo, dato}});
    };
    AgregarLoQueAvanza(opciones, e, v, casillas.Horizontal(), [this](int n) { return Hasta(n); });
    if (colocando) {
        agregar(0.7, Tipo::ClicOpcion, 1 + Hasta(BarcosPorFlota));
        agregar(0.3, Tipo::TildarCheck1);
    }
    if (e.TurnoJugador == TurnoDelJugador) {
        agregar(pesos_.sinTirar, Tipo::ClicMaquina, CeldaSinTirar(v, Hasta(CeldasPorRejilla)));
        agregar(pesos_.aUnBarco, Tipo::ClicMaquina, CeldaConBarco(e, Hasta(CeldasPorRejilla)));
        agregar(pesos_.aCualquiera, Tipo::ClicMaquina, Hasta(CeldasPorRejilla));
    }
    if (e.JuegoTerminado) {
        agregar(3, Tipo::NuevaPartida);
    }
    // Added in every state, so the list is never empty, which Elegir needs for its fallback to the
    // last option.
    agregar(0.3, Tipo::ClicMaquina, Hasta(CeldasPorRejilla));
    agregar(0.01, Tipo::NuevaPartida);
    agregar(0.2, Tipo::TildarDificultad);
    agregar(0.1, Tipo::TildarCheck2);
    agregar(0.03, Tipo::ClicMisBarcos);
    if (v.mnuCheatsVisible) {
        agregar(0.05, Tipo::ElegirTrucos);
    }
    if (v.Command1Visible) {
        agregar(0.05, Tipo::EnterBueno);
        agregar(0.05, Tipo::EnterMalo, Hasta(4));
    }
    agregar(0.02, Tipo::Ayuda);
    agregar(0.02, Tipo::Historia);
    agregar(0.02, Tipo::AcercaDe);

    // Cell and option numbers were already drawn for every candidate, including those not chosen
    // here.
    return Elegir(opciones, static_cast<double>(motor_() >> 11) * 0x1.0p-53);
}

Evento Generador::Cualquiera(const Partida& partida) {
    double total = 0;
    for (const auto& [tipo, peso] : PesosAnidados) {
        total += peso;
    }
    // With r = 5.1, Tic2 leaves 2.1 and Tic1 leaves 0.1, which is under 0.15, so NuevaPartida is
    // chosen.
    double r = static_cast<double>(motor_() >> 11) * 0x1.0p-53 * total;
    // Covers rounding in the subtractions that could leave r past the last weight.
    Tipo elegido = PesosAnidados.back().tipo;
    for (const auto& [tipo, peso] : PesosAnidados) {
        if (r < peso) {
            elegido = tipo;
            break;
        }
        r -= peso;
    }
    int dato = 0;
    if (elegido == Tipo::ClicJugador) {
        dato = Hasta(CeldasPorRejilla);
    } else if (elegido == Tipo::ClicMaquina) {
        dato = Moneda(0.5) ? CeldaConBarco(partida.Estado(), Hasta(CeldasPorRejilla))
                           : Hasta(CeldasPorRejilla);
    } else if (elegido == Tipo::ClicOpcion) {
        dato = 1 + Hasta(BarcosPorFlota);
    } else if (elegido == Tipo::EnterMalo) {
        dato = Hasta(4);
    }
    return Evento{elegido, dato};
}

} // namespace zefrona::robustez
