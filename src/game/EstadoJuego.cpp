/*
 * Puts the game record into its starting values at creation, window load and new game, and maps a
 * fleet and ship size to its hit counter. The new-game reset clears those counters through the
 * same lookup that scoring a hit uses.
 */
#include "EstadoJuego.h"

#include "Comprobar.h"

#include <array>
#include <cstddef>
#include <limits>

namespace zefrona {

EstadoJuego EstadoAlCrear() {
    return EstadoJuego{};
}

void AlCargarVentana(EstadoJuego& estado) {
    // Must be at least 1, because the placement code indexes its option arrays with TamanoBarco -
    // 1.
    estado.TamanoBarco = 1;
    estado.TurnoJugador = 0;
    estado.JuegoTerminado = false;
}

void AlEmpezarPartida(EstadoJuego& estado) {
    estado.BarcosPuestos = 0;
    estado.TableroMaquina.VaciarJugables();
    estado.TableroJugador.VaciarJugables();
    estado.PasoMaquina = 0;
    estado.TirosMaquina = 0;
    estado.FallosCaza = 0;
    // Starts at 2 because size 1 has no counter and would abort in CampoDeTocados.
    for (int tamano = 2; tamano <= BarcosPorFlota; ++tamano) {
        Tocados(estado, Flota::Maquina, tamano) = 0;
        Tocados(estado, Flota::Jugador, tamano) = 0;
    }
    estado.HistorialTiros.Vaciar();
    estado.AciertosMaquina = 0;
    estado.AciertosJugador = 0;
    // Clicks on the computer's grid fire no shot until the fifth ship is placed and sets the turn.
    estado.TurnoJugador = 0;
    estado.Cazando = false;
}

std::uint8_t EstadoJuego::*CampoDeTocados(Flota flota, int tamano) {
    using E = EstadoJuego;
    // Una fila por flota, en el orden de Flota; una columna por tamaño, de 2 a 5.
    static constexpr std::array<std::array<std::uint8_t E::*, 4>, 2> Campos{{
        {&E::TocadosJugador2, &E::TocadosJugador3, &E::TocadosJugador4, &E::TocadosJugador5},
        {&E::TocadosMaquina2, &E::TocadosMaquina3, &E::TocadosMaquina4, &E::TocadosMaquina5},
    }};
    ZEFRONA_COMPROBAR(tamano >= 2 && tamano <= 5);
    // Size 4 gives column 2, the fleet's third counter; the check above keeps size 1 from wrapping
    // to a huge index.
    return Campos[static_cast<std::size_t>(flota)][static_cast<std::size_t>(tamano - 2)];
}

void SumarUno(std::uint8_t& contador) {
    if (contador < std::numeric_limits<std::uint8_t>::max()) {
        ++contador;
    }
}

} // namespace zefrona
