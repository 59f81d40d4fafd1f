#pragma once

// Una partida con sus dobles, y atajos para llevarla a cada momento del juego.
#include "Dobles.h"
#include "game/Celdas.h"
#include "game/Partida.h"

#include <string>
#include <utility>
#include <vector>

namespace zefrona::prueba {

struct BarcoPropuesto {
    int tamano;
    int fila;
    int columna;
    bool horizontal;
};

// Una flota del jugador lejos de los bordes, para que la computadora pueda hundirla entera.
inline const std::vector<BarcoPropuesto> FlotaJugadorInterior{
    {5, 1, 1, true}, {4, 3, 1, true}, {3, 5, 1, true}, {2, 7, 1, true}, {1, 7, 5, true}};

// La flota que la computadora pone con GuionFlotaMaquina:
//   5 acostado (0,0)..(0,4), 4 parado (2,0)..(5,0), 3 acostado (2,2)..(2,4),
//   2 parado (7,5)..(8,5), 1 acostado (9,9).
inline void GuionFlotaMaquina(AzarConGuion& azar) {
    azar.AgregarBarco(0, 0, true);
    azar.AgregarBarco(2, 0, false);
    azar.AgregarBarco(2, 2, true);
    azar.AgregarBarco(7, 5, false);
    azar.AgregarBarco(9, 9, true);
}

inline const std::vector<int> CeldasFlotaMaquina{0,  1,  2,  3,  4,  20, 30, 40,
                                                 50, 22, 23, 24, 75, 85, 99};

class Mesa {
public:
    explicit Mesa(std::string codigo = "so calm")
        : partida(Puertos{azar, cajas, bomba, casillas}, std::move(codigo)) {
        partida.CargarVentana(0);
    }

    void PonerFlota(const std::vector<BarcoPropuesto>& barcos) {
        for (const auto& barco : barcos) {
            partida.ClickOpcion(barco.tamano);
            casillas.horizontal = barco.horizontal;
            partida.ClickCeldaJugador(NumeroDeCelda(barco.fila, barco.columna));
        }
    }

    // Las dos flotas en el agua y el turno del jugador.
    void EmpezarCombate(const std::vector<BarcoPropuesto>& flota = FlotaJugadorInterior) {
        PonerFlota(flota);
        GuionFlotaMaquina(azar);
        partida.TickTimer1();
    }

    void ClicMaquina(int celda) { partida.ClickCeldaMaquina(celda); }
    void TickTimer2() { partida.TickTimer2(); }
    void ElegirDificil() { casillas.dificultadAlta = true; }

    void TurnoDeLaMaquina() {
        for (int tic = 0; tic < 4 && partida.Vista().Timer2Activo; ++tic) {
            partida.TickTimer2();
        }
    }

    const EstadoJuego& estado() const { return partida.Estado(); }
    const VistaJuego& vista() const { return partida.Vista(); }

    AzarConGuion azar;
    CajaGrabadora cajas;
    BombaGrabadora bomba;
    CasillasFijas casillas;
    Partida partida;
};

} // namespace zefrona::prueba
