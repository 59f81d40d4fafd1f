#pragma once

// Lleva una partida a cada momento de su ciclo, con los mismos pasos para la partida sola (Mesa)
// y para la ventana (Banco): ambos saben poner la flota, empezar el combate, tirar a una celda
// de la computadora, dar un tic de Timer2, jugar el turno de la computadora y elegir el difícil.
#include "Mesa.h"

#include <vector>

namespace zefrona::prueba {

enum class Momento {
    Colocando,
    FlotaCompleta,
    TurnoJugador,
    TurnoMaquina,
    GanoJugador,
    GanoMaquina
};

// El nombre del momento, para los nombres de los casos: "GanoMaquina".
inline const char* NombreDeMomento(Momento momento) {
    static constexpr const char* Nombres[] = {"Colocando",    "FlotaCompleta", "TurnoJugador",
                                              "TurnoMaquina", "GanoJugador",   "GanoMaquina"};
    return Nombres[static_cast<int>(momento)];
}

// Responde si la partida llegó al momento pedido.
template <class Juego> bool LlevarA(Juego& juego, Momento momento) {
    switch (momento) {
    case Momento::Colocando:
        juego.PonerFlota({{1, 0, 0, true}});
        return juego.estado().BarcosPuestos == 1;
    case Momento::FlotaCompleta:
        juego.PonerFlota(FlotaJugadorInterior);
        return juego.estado().BarcosPuestos == BarcosPorFlota;
    case Momento::TurnoJugador:
        juego.EmpezarCombate();
        return juego.estado().TurnoJugador == TurnoDelJugador;
    case Momento::TurnoMaquina:
        juego.EmpezarCombate();
        juego.ClicMaquina(55);
        juego.TickTimer2();
        return juego.estado().TurnoJugador == 0 && juego.estado().PasoMaquina > 0;
    case Momento::GanoJugador:
        juego.EmpezarCombate();
        for (int k : CeldasFlotaMaquina) {
            juego.ClicMaquina(k);
            juego.TurnoDeLaMaquina();
        }
        return juego.estado().JuegoTerminado && juego.estado().AciertosJugador == CeldasDeFlota;
    case Momento::GanoMaquina:
        juego.EmpezarCombate();
        juego.ElegirDificil();
        for (int vuelta = 0; vuelta < 300 && !juego.estado().JuegoTerminado; ++vuelta) {
            juego.ClicMaquina(11); // agua, una y otra vez
            juego.TurnoDeLaMaquina();
        }
        return juego.estado().JuegoTerminado && juego.estado().AciertosMaquina == CeldasDeFlota;
    }
    return false;
}

} // namespace zefrona::prueba
