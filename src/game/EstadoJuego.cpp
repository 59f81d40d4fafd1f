#include "EstadoJuego.h"

#include "Comprobar.h"

#include <limits>

namespace zefrona {

EstadoJuego EstadoAlCrear() {
    return EstadoJuego{};
}

void AlCargarVentana(EstadoJuego& estado) {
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
    for (int tamano = 2; tamano <= BarcosPorFlota; ++tamano) {
        TocadosMaquina(estado, tamano) = 0;
        TocadosJugador(estado, tamano) = 0;
    }
    estado.HistorialTiros.Vaciar();
    estado.AciertosMaquina = 0;
    estado.AciertosJugador = 0;
    estado.TurnoJugador = 0;
    estado.Cazando = false;
}

std::uint8_t& TocadosMaquina(EstadoJuego& estado, int tamano) {
    switch (tamano) {
    case 2:
        return estado.TocadosMaquina2;
    case 3:
        return estado.TocadosMaquina3;
    case 4:
        return estado.TocadosMaquina4;
    default:
        ZEFRONA_COMPROBAR(tamano == 5);
        return estado.TocadosMaquina5;
    }
}

std::uint8_t& TocadosJugador(EstadoJuego& estado, int tamano) {
    switch (tamano) {
    case 2:
        return estado.TocadosJugador2;
    case 3:
        return estado.TocadosJugador3;
    case 4:
        return estado.TocadosJugador4;
    default:
        ZEFRONA_COMPROBAR(tamano == 5);
        return estado.TocadosJugador5;
    }
}

void SumarUno(std::uint8_t& contador) {
    if (contador < std::numeric_limits<std::uint8_t>::max()) {
        ++contador;
    }
}

} // namespace zefrona
