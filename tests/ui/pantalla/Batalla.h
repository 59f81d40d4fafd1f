#pragma once

// Una partida a media batalla, jugada con clics y tics por los manejadores de la ventana: la
// flota del jugador puesta, la de la computadora según GuionFlotaMaquina, los tamaños de los
// tocados a la vista y unos tiros de cada lado con aciertos, aguas y un barco hundido.
#include "Banco.h"

namespace zefrona::prueba {

inline void JugarHastaMediaBatalla(Banco& banco) {
    banco.Clic(banco.c().Check2);
    banco.Clic(banco.c().chkDificultad);
    banco.EmpezarCombate();
    struct Turno {
        int tiro;                        // la celda de la computadora a la que tira el jugador
        int filaMaquina, columnaMaquina; // el tiro de la computadora que sigue
    };
    // clang-format off
    constexpr Turno turnos[] = {
        {0, 4, 6}, {1, 1, 1}, {55, 1, 2}, {20, 1, 3},
        {30, 6, 7}, {99, 7, 5}, {67, 8, 8}, {2, 3, 3},
    };
    // clang-format on
    for (const Turno& turno : turnos) {
        banco.azar->AgregarTiroAlAzar(turno.filaMaquina, turno.columnaMaquina);
        banco.ClicMaquina(turno.tiro);
        banco.TurnoDeLaMaquina();
    }
}

} // namespace zefrona::prueba
