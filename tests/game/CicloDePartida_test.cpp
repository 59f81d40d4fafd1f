/*
 * Follows a game across its phases through the handlers of mesa.partida: the wait on Timer1, the
 * computer's fleet, a new game and the exit. Timer1 ticks write the placing text until five ships
 * are down; the next tick places the computer's fleet and stops the timer. The hooks alBombear and
 * alMostrar run while a handler is still halfway, so the tests use them to observe the order of
 * its steps or to call another handler from inside it.
 */
#include "Momentos.h"
#include "TextosEsperados.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zefrona {
namespace {

using prueba::Mesa;
using prueba::Momento;
namespace esperado = prueba::esperado;

// Building the Mesa is enough to start Timer1. With no ships placed, a tick only writes the text
// and the timer stays on.
TEST(CicloDePartida, LaCargaArrancaLaEsperaYElTextoLlegaConElTic) {
    Mesa mesa;
    EXPECT_TRUE(mesa.vista().Timer1Activo);
    EXPECT_FALSE(mesa.vista().Timer2Activo);
    EXPECT_EQ(mesa.estado().TamanoBarco, 1);
    EXPECT_EQ(mesa.vista().lblEstado, "") << "el texto no aparece enseguida";
    mesa.partida.TickTimer1();
    EXPECT_EQ(mesa.vista().lblEstado, esperado::UbiqueLosBarcos);
    EXPECT_TRUE(mesa.vista().Timer1Activo);
}

// With five ships placed, the same tick takes the other path: it places the fleet, turns off both
// checkboxes and stops Timer1, while the turn stays with the player.
TEST(CicloDePartida, ElTicTrasElQuintoBarcoPoneLaFlotaDeLaMaquina) {
    Mesa mesa;
    mesa.PonerFlota(prueba::FlotaJugadorInterior);
    // The script has to be loaded before the tick, because the placement takes its random numbers
    // from mesa.azar and the cells checked below depend on them.
    prueba::GuionFlotaMaquina(mesa.azar);
    bool check2ApagadoAlColocar = false;
    // Runs in the middle of the placement, the only moment at which the order can be seen. If it
    // never ran, the flag would stay false and the test would fail.
    mesa.bomba.alBombear = [&] { check2ApagadoAlColocar = !mesa.vista().Check2Habilitado; };
    mesa.partida.TickTimer1();

    EXPECT_TRUE(check2ApagadoAlColocar) << "Check2 se apaga antes de poner la flota";
    EXPECT_TRUE(mesa.bomba.ultimaSoloTemporizadores)
        << "lo que haga el jugador espera mientras la computadora pone su flota";
    EXPECT_FALSE(mesa.vista().Timer1Activo);
    EXPECT_FALSE(mesa.vista().Check1Habilitado);
    EXPECT_FALSE(mesa.vista().Check2Habilitado);
    for (int k : prueba::CeldasFlotaMaquina) {
        EXPECT_FALSE(mesa.estado().TableroMaquina(FilaDe(k), ColumnaDe(k)).empty()) << k;
    }
    EXPECT_EQ(mesa.estado().TurnoJugador, TurnoDelJugador);
}

// The moment at which the new game is asked for and the box it must show.
struct NuevaEn {
    Momento momento;
    Aviso aviso;
};

class PartidaNueva : public testing::TestWithParam<NuevaEn> {};

// Looks at the game twice, with the box open and after it closes. Timer2 and the counters must
// already be reset in the first look; the grids are cleared only by the second.
TEST_P(PartidaNueva, VuelveALaColocacionConSuMensaje) {
    Mesa mesa;
    ASSERT_TRUE(prueba::LlevarA(mesa, GetParam().momento));
    // Reaching some of these moments shows boxes of its own, and the count below must see only
    // those of NuevaPartida.
    mesa.cajas.avisos.clear();
    // UltimaFila survives the reset, unlike Cazando and FallosCaza, so its earlier value is kept
    // for comparison.
    const auto ultimaFila = mesa.estado().UltimaFila;
    // These three start with the opposite of what is expected, so the checks fail if the box is
    // never shown.
    bool rejillasViejasConLaCaja = false;
    bool timer2ConLaCaja = true;
    int contadoresConLaCaja = -1;
    const VistaJuego vistaAntes = mesa.vista();
    mesa.cajas.alMostrar = [&](const Aviso&) {
        rejillasViejasConLaCaja =
            mesa.vista().Label1 == vistaAntes.Label1 && mesa.vista().Label2 == vistaAntes.Label2;
        timer2ConLaCaja = mesa.vista().Timer2Activo;
        const auto& e = mesa.estado();
        // One sum stands for all six values: it is zero when each of them is, as long as none is
        // negative.
        contadoresConLaCaja = e.PasoMaquina + e.TirosMaquina + e.AciertosJugador +
                              e.AciertosMaquina + e.BarcosPuestos + e.TurnoJugador;
    };

    mesa.partida.NuevaPartida();

    ASSERT_EQ(mesa.cajas.avisos.size(), 1u);
    EXPECT_EQ(mesa.cajas.avisos[0], GetParam().aviso);
    EXPECT_TRUE(rejillasViejasConLaCaja) << "las rejillas se borran al cerrar la caja";
    // Con la caja abierta ya no queda turno de la computadora que pueda seguir.
    EXPECT_FALSE(timer2ConLaCaja) << "Timer2 se para antes de la caja";
    EXPECT_EQ(contadoresConLaCaja, 0) << "los contadores se ponen en cero antes de la caja";
    const auto& e = mesa.estado();
    EXPECT_EQ(e.BarcosPuestos, 0);
    EXPECT_EQ(e.TurnoJugador, 0);
    EXPECT_EQ(e.PasoMaquina, 0);
    EXPECT_EQ(e.AciertosJugador + e.AciertosMaquina + e.TirosMaquina, 0);
    EXPECT_FALSE(e.JuegoTerminado);
    EXPECT_FALSE(e.Cazando);
    EXPECT_EQ(e.FallosCaza, 0);
    EXPECT_EQ(e.UltimaFila, ultimaFila);
    EXPECT_EQ(e.TableroJugador, Tablero{});
    EXPECT_EQ(e.TableroMaquina, Tablero{});
    EXPECT_EQ(e.TamanoBarco, 1);
    const auto& v = mesa.vista();
    EXPECT_TRUE(v.Timer1Activo);
    // Timer1Activo alone can't tell a restart from a timer that was already running; the count of
    // starts can.
    EXPECT_EQ(v.Timer1Arranques, vistaAntes.Timer1Arranques + 1)
        << "Timer1 vuelve a contar desde cero aunque ya latiera";
    EXPECT_FALSE(v.Timer2Activo);
    EXPECT_TRUE(v.Check1Habilitado && v.Check2Habilitado);
    EXPECT_EQ(v.OpcionHabilitada, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(v.OpcionElegida, 1);
    EXPECT_EQ(v.lblEstado, "");
    EXPECT_EQ(v.lblMensajes, "");
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        EXPECT_EQ(v.Label1[k], (VistaCelda{"", Fondo::Menu}));
        EXPECT_EQ(v.Label2[k], (VistaCelda{"", Fondo::Menu}));
    }

    // Ya no se puede tirar, y no llega ningún tic del turno cortado.
    mesa.partida.ClickCeldaMaquina(44);
    // With TurnoJugador at 0 the click is ignored, so no shot message is written.
    EXPECT_EQ(mesa.vista().lblMensajes, "");
    // Una segunda partida nueva pregunta otra vez: la primera apagó el fin.
    mesa.partida.NuevaPartida();
    EXPECT_EQ(mesa.cajas.avisos.back(), esperado::LeTenesMiedo);
}

// The four moments of an unfinished game give LeTenesMiedo, and the two finished ones give
// Revancha.
INSTANTIATE_TEST_SUITE_P(Casos, PartidaNueva,
                         testing::Values(NuevaEn{Momento::Colocando, esperado::LeTenesMiedo},
                                         NuevaEn{Momento::FlotaCompleta, esperado::LeTenesMiedo},
                                         NuevaEn{Momento::TurnoJugador, esperado::LeTenesMiedo},
                                         NuevaEn{Momento::TurnoMaquina, esperado::LeTenesMiedo},
                                         NuevaEn{Momento::GanoJugador, esperado::Revancha},
                                         NuevaEn{Momento::GanoMaquina, esperado::Revancha}),
                         [](const testing::TestParamInfo<NuevaEn>& info) {
                             return std::string(
                                 zefrona::prueba::NombreDeMomento(info.param.momento));
                         });

// No option is clicked in between, so the click uses the size left by the reset: " 1" at (0, 0)
// and nothing at (0, 1).
TEST(CicloDePartida, PartidaNuevaAntesDelPrimerBarcoDejaElTamano1) {
    Mesa mesa;
    mesa.partida.NuevaPartida();
    mesa.PonerFlota({});
    mesa.partida.ClickCeldaJugador(0);
    EXPECT_EQ(mesa.estado().TableroJugador(0, 0), " 1");
    EXPECT_EQ(mesa.estado().TableroJugador(0, 1), "");
}

// The tick arrives while NuevaPartida waits on its box. It finds BarcosPuestos already at 0 and
// only writes the text; if the counters were reset after the box, it would still see five ships
// and place the fleet.
TEST(CicloDePartida, UnTicDeTimer1ConLaCajaAbiertaSoloEscribeElTexto) {
    Mesa mesa;
    mesa.PonerFlota(prueba::FlotaJugadorInterior);
    mesa.cajas.alMostrar = [&](const Aviso&) { mesa.partida.TickTimer1(); };
    mesa.partida.NuevaPartida();
    EXPECT_EQ(mesa.estado().TableroMaquina, Tablero{}) << "con 0 barcos el tic no pone flota";
    EXPECT_TRUE(mesa.vista().Timer1Activo);
    EXPECT_TRUE(mesa.vista().Check1Habilitado);
}

TEST(CicloDePartida, SalirDetieneTodoYNingunManejadorSigue) {
    Mesa mesa;
    mesa.EmpezarCombate();
    // A shot is needed first to pass the turn, since Timer2 runs only in the computer's turn.
    mesa.partida.ClickCeldaMaquina(55);
    mesa.partida.TickTimer2();
    // Salir en medio de la búsqueda del tiro: el tic no sigue.
    mesa.bomba.alBombear = [&] { mesa.partida.Salir(); };
    // The callback exits the game during this tick, and the tick must then stop without leaving a
    // shot in the history.
    mesa.partida.TickTimer2();
    // Cleared so that the handlers called below do not run Salir again.
    mesa.bomba.alBombear = nullptr;
    EXPECT_TRUE(mesa.partida.Terminado());
    EXPECT_FALSE(mesa.vista().Timer1Activo || mesa.vista().Timer2Activo);
    EXPECT_EQ(mesa.estado().HistorialTiros, HistorialDeTiros{});
    // Taken after the exit: neither a late tick nor a new game may alter the state from here on.
    const EstadoJuego antes = mesa.estado();
    mesa.partida.TickTimer2();
    mesa.partida.NuevaPartida();
    EXPECT_EQ(mesa.estado(), antes);
}

} // namespace
} // namespace zefrona
