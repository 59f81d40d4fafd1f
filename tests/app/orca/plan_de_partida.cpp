// Lo que la prueba con Orca sabe de antemano de la partida que juega. El programa de verdad
// siembra su azar con la hora del día; la prueba le fija el reloj, y con la misma hora esta
// partida sin ventana, con las mismas reglas y el mismo generador, dice dónde pone la
// computadora su flota y dónde caen sus tiros. Con la dificultad baja los tiros de la
// computadora salen solo del azar: no dependen de la flota del jugador ni de sus tiros.
//
// Uso: plan_de_partida SEGUNDOS_DESDE_LA_MEDIANOCHE TURNOS
// Escribe una línea "barco FILA COLUMNA TAMAÑO" por celda de la flota de la computadora y una
// "tiro FILA COLUMNA" por turno de la computadora, en orden.
#include "Dobles.h"
#include "Mesa.h"
#include "game/Celdas.h"
#include "game/GeneradorAzar.h"
#include "game/Partida.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "Uso: %s SEGUNDOS_DESDE_LA_MEDIANOCHE TURNOS\n", argv[0]);
        return 2;
    }
    const double segundos = std::strtod(argv[1], nullptr);
    const int turnos = std::atoi(argv[2]);

    GeneradorAzar azar;
    CajaGrabadora cajas;
    BombaGrabadora bomba;
    CasillasFijas casillas;
    Partida partida(Puertos{azar, cajas, bomba, casillas}, "so calm");
    partida.CargarVentana(segundos);
    for (const auto& barco : FlotaJugadorInterior) {
        partida.ClickOpcion(barco.tamano);
        casillas.horizontal = barco.horizontal;
        partida.ClickCeldaJugador(NumeroDeCelda(barco.fila, barco.columna));
    }
    partida.TickTimer1();

    // El jugador tira al agua, para que la partida dure lo que haga falta.
    std::vector<int> agua;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        const int fila = FilaDe(k);
        const int columna = ColumnaDe(k);
        const std::string& texto = partida.Estado().TableroMaquina(fila, columna);
        if (texto.empty()) {
            agua.push_back(k);
        } else {
            std::printf("barco %d %d %d\n", fila, columna, ValorDeTexto(texto));
        }
    }
    for (int turno = 1; turno <= turnos && turno <= static_cast<int>(agua.size()); ++turno) {
        partida.ClickCeldaMaquina(agua[static_cast<std::size_t>(turno - 1)]);
        for (int tic = 0; tic < 4 && partida.Vista().Timer2Activo; ++tic) {
            partida.TickTimer2();
        }
        const EstadoJuego& estado = partida.Estado();
        const Tiro& tiro = estado.HistorialTiros[estado.TirosMaquina];
        std::printf("tiro %d %d\n", tiro.Fila, tiro.Columna);
    }
    return 0;
}
