#pragma once

#include "Flota.h"
#include "HistorialDeTiros.h"
#include "Tablero.h"

#include <cstdint>

namespace zefrona {

// Valor de TurnoJugador mientras el jugador puede disparar; cualquier otro momento es 0.
inline constexpr std::uint8_t TurnoDelJugador = 7;
inline constexpr int BarcosPorFlota = 5;
inline constexpr int CeldasDeFlota = 15;

// El registro único de una partida. La ventana lo posee durante toda la ejecución; la carga
// de la ventana y cada partida nueva ponen sus campos en su lugar.
struct EstadoJuego {
    std::int16_t TamanoBarco = 0;   // tamaño elegido para el próximo barco del jugador, 1..5
    Tablero TableroJugador;         // la flota del jugador tal como la puso
    std::uint8_t BarcosPuestos = 0; // barcos del jugador ya puestos, 0..5
    Tablero TableroMaquina;         // la flota de la computadora; lo tocado queda vacío
    std::uint8_t TurnoJugador = 0;  // TurnoDelJugador mientras el jugador puede disparar
    std::uint8_t PasoMaquina = 0;   // tic del turno de la computadora, 0..4
    std::uint8_t TirosMaquina = 0;  // turnos de la computadora empezados en la partida
    HistorialDeTiros HistorialTiros;
    std::uint8_t AciertosMaquina = 0; // 15 = ganó la computadora
    std::uint8_t AciertosJugador = 0; // 15 = ganó el jugador
    bool JuegoTerminado = false;
    std::uint8_t TocadosMaquina2 = 0;
    std::uint8_t TocadosMaquina3 = 0;
    std::uint8_t TocadosMaquina4 = 0;
    std::uint8_t TocadosMaquina5 = 0;
    std::uint8_t TocadosJugador2 = 0;
    std::uint8_t TocadosJugador3 = 0;
    std::uint8_t TocadosJugador4 = 0;
    std::uint8_t TocadosJugador5 = 0;
    bool Cazando = false;        // la computadora busca alrededor de un barco tocado
    std::int16_t UltimaFila = 0; // último acierto en un barco de 2..5, centro de la caza
    std::int16_t UltimaColumna = 0;
    std::int16_t FallosCaza = 0; // fallos contados mientras Cazando

    bool operator==(const EstadoJuego&) const = default;
};

// Valores al crear la ventana: todo a cero, vacío o falso.
EstadoJuego EstadoAlCrear();
// La carga de la ventana: tamaño 1, turno 0, sin partida terminada.
void AlCargarVentana(EstadoJuego& estado);
// Lo que una partida nueva pone a cero. UltimaFila y UltimaColumna se conservan: solo se leen
// mientras Cazando, y todo paso que pone Cazando a verdadero las escribe a la vez.
// TamanoBarco y JuegoTerminado los pone la partida nueva después de su mensaje.
void AlEmpezarPartida(EstadoJuego& estado);

// Los tocados de cada barco de una flota, por tamaño 2..5; el barco de 1 no lleva cuenta. Los
// de la flota de la computadora son TocadosMaquina2..5, los aciertos del jugador.
std::uint8_t EstadoJuego::*CampoDeTocados(Flota flota, int tamano);
inline std::uint8_t& Tocados(EstadoJuego& estado, Flota flota, int tamano) {
    return estado.*CampoDeTocados(flota, tamano);
}
inline std::uint8_t Tocados(const EstadoJuego& estado, Flota flota, int tamano) {
    return estado.*CampoDeTocados(flota, tamano);
}

// Suma uno sin dar la vuelta: un contador que llega a su tope se queda en él.
void SumarUno(std::uint8_t& contador);

} // namespace zefrona
