/*
 * Turns a strip of bytes into a whole game run, so that the same bytes replay the same events.
 * CorrerBytes seeds a Corrida from the strip and feeds it chunks: LectorDeBytes hands each pair of
 * bytes to Leer, which decodes it against the game as it stands at that moment. Outcome, delivered
 * events and counts are copied into the result once the run ends.
 */
#include "DeBytes.h"

#include "LectorDeBytes.h"
#include "game/Celdas.h"

#include <array>
#include <cstdint>

namespace zefrona::robustez {

namespace {

// Las 64 casillas de la tabla de tipos, repartidas como juega un jugador: sobre todo tics y
// clics en las rejillas.
constexpr std::array<bytes::Casillas<Tipo>, CantidadDeTipos> TablaDeTipos{{
    {Tipo::Tic2, 10},
    {Tipo::Tic1, 6},
    {Tipo::ClicJugador, 10},
    {Tipo::ClicMaquina, 12},
    {Tipo::ClicOpcion, 4},
    {Tipo::TildarCheck1, 2},
    {Tipo::TildarCheck2, 2},
    {Tipo::TildarDificultad, 3},
    {Tipo::NuevaPartida, 3},
    {Tipo::ClicMisBarcos, 1},
    {Tipo::ElegirTrucos, 2},
    {Tipo::EnterBueno, 2},
    {Tipo::EnterMalo, 1},
    {Tipo::Ayuda, 1},
    {Tipo::Historia, 1},
    {Tipo::AcercaDe, 1},
    {Tipo::Sondeo, 2},
    {Tipo::Salir, 1},
}};

// The counts also fix where each type starts: ClicJugador begins at slot 16 because 10 + 6 slots
// come first. Resizing or reordering rows changes what existing byte strips mean, and the slot
// constants in the tests.
static_assert(bytes::SumaSesentaYCuatro(TablaDeTipos));

// Cerrar el programa corta la corrida: solo cierra con el segundo byte bajo 4, si no es un tic.
constexpr int TopeParaSalir = 4;

Evento Leer(std::uint8_t primero, std::uint8_t segundo, const Partida& partida,
            const Controles& casillas) {
    Evento evento{bytes::TipoDe(TablaDeTipos, primero), 0, bytes::NivelDe(primero)};
    if (const auto celda = bytes::CeldaDelClic(evento.tipo, segundo, partida.Estado(),
                                               partida.Vista(), casillas.Horizontal())) {
        evento.dato = *celda;
        return evento;
    }
    switch (evento.tipo) {
    case Tipo::ClicOpcion:
        // Wraps into 1..5: a second byte of 7 gives 1 + 7 % 5 = 3.
        evento.dato = 1 + segundo % BarcosPorFlota;
        break;
    case Tipo::EnterMalo:
        evento.dato = segundo % 4;
        break;
    case Tipo::Salir:
        // Byte 3 quits, byte 4 becomes a Tic2 that keeps the nesting level already read.
        evento.tipo = segundo < TopeParaSalir ? Tipo::Salir : Tipo::Tic2;
        break;
    default:
        break;
    }
    return evento;
}

} // namespace

CorridaDeBytes CorrerBytes(std::span<const std::uint8_t> bytes) {
    LectorDeBytes lector(bytes);
    Corrida corrida(lector.Semilla());
    CorridaDeBytes resultado;
    resultado.semilla = lector.Semilla();
    resultado.falla =
        corrida.Explorar(bytes.size(), [&](const Partida& partida, const Controles& casillas) {
            return lector.Trozo([&](std::uint8_t primero, std::uint8_t segundo) {
                return Leer(primero, segundo, partida, casillas);
            });
        });
    resultado.anotados = corrida.Anotados();
    resultado.cuentas = corrida.cuentas();
    resultado.salio = corrida.Salio();
    return resultado;
}

} // namespace zefrona::robustez
