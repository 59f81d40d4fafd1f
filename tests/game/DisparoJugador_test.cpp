/*
 * Fires the player's shots with ClickCeldaMaquina and follows their effects: the message, the
 * boxes, the mark on the grid, the counters and the passing of the turn to Timer2. The state's
 * board decides whether a shot hits, while the view only shows the outcome. A click counts only in
 * the player's turn, so tests that fire several shots also play out the computer's turn between
 * them. The last tests start a shot before the enemy fleet exists and cut one short with a new
 * game.
 */
#include "Mesa.h"
#include "NombreDeCaso.h"
#include "TextosEsperados.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zefrona {
namespace {

using prueba::Mesa;
using prueba::esperado::HasGanado;
using prueba::esperado::LeDiste;
using prueba::esperado::LoHundiste;

class DisparoJugador : public testing::Test {
protected:
    // Each test of this fixture starts with both fleets placed and the player to fire.
    void SetUp() override { mesa.EmpezarCombate(); }

    // Un tiro del jugador y el turno entero de la computadora.
    void Tirar(int celda) {
        // Needs the player's turn on entry. Playing the computer's whole turn gives it back,
        // without which the next shot would be ignored.
        mesa.partida.ClickCeldaMaquina(celda);
        mesa.TurnoDeLaMaquina();
    }

    Mesa mesa;
};

// Fuera de la diagonal, para que la fila y la columna no puedan trocarse sin que se note.
TEST_F(DisparoJugador, UnAguaSeMarcaAzulYPasaElTurno) {
    mesa.partida.ClickCeldaMaquina(37);
    EXPECT_EQ(mesa.vista().Label1[37], (VistaCelda{".", Fondo::Azul}));
    EXPECT_EQ(mesa.vista().lblMensajes, "Tu tiro fue: 3,7");
    EXPECT_TRUE(mesa.cajas.avisos.empty());
    // The turn leaves the player at once, but the computer acts only when Timer2 ticks.
    EXPECT_EQ(mesa.estado().TurnoJugador, 0);
    EXPECT_TRUE(mesa.vista().Timer2Activo);
}

TEST_F(DisparoJugador, LaCajaDelAciertoVaAntesDeLaMarcaYDespuesDelMensaje) {
    VistaCelda celdaConLaCaja;
    std::string mensajeConLaCaja;
    // Copies the view while the box is open, which is how the test tells what was written before
    // it from what comes after.
    mesa.cajas.alMostrar = [&](const Aviso&) {
        celdaConLaCaja = mesa.vista().Label1[23];
        mensajeConLaCaja = mesa.vista().lblMensajes;
    };
    mesa.partida.ClickCeldaMaquina(23);
    EXPECT_EQ(mesa.cajas.avisos, std::vector<Aviso>{LeDiste});
    EXPECT_EQ(celdaConLaCaja, VistaCelda{}) << "la celda se pone roja al cerrar la caja";
    EXPECT_EQ(mensajeConLaCaja, "Tu tiro fue: 2,3");
    EXPECT_EQ(mesa.vista().Label1[23], (VistaCelda{"X", Fondo::Rojo}));
    // The board forgets the cell that was hit; only the view keeps the mark. This is why a second
    // shot at the same cell finds water.
    EXPECT_EQ(mesa.estado().TableroMaquina(2, 3), "") << "lo tocado queda vacío";
    EXPECT_EQ(mesa.estado().AciertosJugador, 1);
    // Cell 23 is in the middle of the ship of 3 on cells 22 to 24, so that ship's own counter goes
    // up together with the general one.
    EXPECT_EQ(mesa.estado().TocadosMaquina3, 1);
}

// Las celdas de un barco, en el orden en que se tiran.
class HundirBarco : public DisparoJugador, public testing::WithParamInterface<std::vector<int>> {};

TEST_P(HundirBarco, LaCajaDeHundidoLlegaConElUltimoAcierto) {
    const auto& celdas = GetParam();
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        // Leaves the boxes of this shot at the front of the list, where they are compared below.
        mesa.cajas.avisos.clear();
        Tirar(celdas[i]);
        // Each hit shows LeDiste, and the last one adds LoHundiste. For 75 and 85, the first shot
        // expects one box and the second expects two.
        std::vector<Aviso> esperadas{LeDiste};
        if (i + 1 == celdas.size()) {
            esperadas.push_back(LoHundiste);
        }
        // Las cajas de la computadora vienen después; solo se miran las del tiro.
        const std::vector<Aviso> delTiro(mesa.cajas.avisos.begin(),
                                         mesa.cajas.avisos.begin() + esperadas.size());
        EXPECT_EQ(delTiro, esperadas) << "tiro " << i;
    }
}

// One ship of each size, from 1 to 5; those of 2 and 4 stand upright.
INSTANTIATE_TEST_SUITE_P(Casos, HundirBarco,
                         testing::Values(std::vector<int>{99}, std::vector<int>{75, 85},
                                         std::vector<int>{22, 23, 24},
                                         std::vector<int>{20, 30, 40, 50},
                                         std::vector<int>{0, 1, 2, 3, 4}),
                         [](const testing::TestParamInfo<std::vector<int>>& info) {
                             return "celdas_" + zefrona::prueba::NombreDeNumeros(info.param);
                         });

TEST_F(DisparoJugador, ConCheck2SeVeElTextoDelTableroAcostadoOParado) {
    // With verTamano on, the mark is the board's own text. A ship lying flat is stored with a
    // leading space (" 5") and an upright one without it ("4"), and the view keeps that
    // difference.
    mesa.casillas.verTamano = true;
    Tirar(3);  // del 5 acostado
    Tirar(40); // del 4 parado
    mesa.casillas.verTamano = false;
    Tirar(23); // el tilde se lee en cada acierto
    EXPECT_EQ(mesa.vista().Label1[3].Texto, " 5");
    EXPECT_EQ(mesa.vista().Label1[40].Texto, "4");
    EXPECT_EQ(mesa.vista().Label1[23].Texto, "X");
}

TEST_F(DisparoJugador, TirarDeNuevoAUnaCeldaTocadaOErradaEsAgua) {
    Tirar(22);
    Tirar(55);
    // Drops the box of the first hit, so the count below covers only the repeated shots.
    mesa.cajas.avisos.clear();
    Tirar(22);
    Tirar(55);
    // The second shot paints over the red mark, while the hit already counted remains.
    EXPECT_EQ(mesa.vista().Label1[22], (VistaCelda{".", Fondo::Azul}));
    EXPECT_EQ(mesa.vista().Label1[55], (VistaCelda{".", Fondo::Azul}));
    EXPECT_EQ(mesa.estado().AciertosJugador, 1);
    EXPECT_EQ(std::count(mesa.cajas.avisos.begin(), mesa.cajas.avisos.end(), LeDiste), 0);
    EXPECT_EQ(mesa.estado().TirosMaquina, 4) << "cada tiro pasó el turno";
}

TEST_F(DisparoJugador, FueraDeTurnoUnClicNoCambiaNada) {
    mesa.partida.ClickCeldaMaquina(55);
    // Leaves the computer's turn under way. Cell 0 holds a ship and 56 does not, so the clicks
    // below try both a would-be hit and a would-be miss.
    mesa.partida.TickTimer2();
    const EstadoJuego estado = mesa.estado();
    const VistaJuego vista = mesa.vista();
    mesa.partida.ClickCeldaMaquina(0);
    mesa.partida.ClickCeldaMaquina(56);
    EXPECT_EQ(mesa.estado(), estado);
    EXPECT_EQ(mesa.vista(), vista);
}

TEST_F(DisparoJugador, ElTiroGanadorMuestraTresCajasYLaComputadoraNoVuelveAJugar) {
    // Stops one cell short, so that the winning shot can be fired on its own and its boxes seen
    // apart.
    for (std::size_t i = 0; i + 1 < prueba::CeldasFlotaMaquina.size(); ++i) {
        Tirar(prueba::CeldasFlotaMaquina[i]);
    }
    mesa.cajas.avisos.clear();
    // Clicks directly instead of using Tirar: the game ends here and there is no computer's turn
    // to play out.
    mesa.partida.ClickCeldaMaquina(prueba::CeldasFlotaMaquina.back());
    EXPECT_EQ(mesa.cajas.avisos, (std::vector<Aviso>{LeDiste, LoHundiste, HasGanado}));
    EXPECT_FALSE(mesa.vista().Timer2Activo);
    EXPECT_TRUE(mesa.estado().JuegoTerminado);
    // The turn does not come back after the win; JuegoTerminado is what makes the next click show
    // the victory again.
    EXPECT_EQ(mesa.estado().TurnoJugador, 0);

    // Cada clic siguiente vuelve a mostrar la victoria y nada más.
    const EstadoJuego estado = mesa.estado();
    const VistaJuego vista = mesa.vista();
    mesa.cajas.avisos.clear();
    mesa.partida.ClickCeldaMaquina(77);
    EXPECT_EQ(mesa.cajas.avisos, std::vector<Aviso>{HasGanado});
    EXPECT_EQ(mesa.estado(), estado);
    EXPECT_EQ(mesa.vista(), vista);
}

// The revealed " 1" is replaced by "X" after the hit, because the mark follows verTamano, which is
// off, and not what the cell was showing.
TEST_F(DisparoJugador, LaRevelacionEsSoloVistaYElTiroSeJuzgaContraElTablero) {
    mesa.partida.ClickEnter("so calm");
    EXPECT_EQ(mesa.vista().Label1[99].Texto, " 1");
    Tirar(99);
    EXPECT_EQ(mesa.vista().Label1[99], (VistaCelda{"X", Fondo::Rojo}));
    Tirar(98);
    EXPECT_EQ(mesa.vista().Label1[98], (VistaCelda{".", Fondo::Azul}));
}

// The fifth ship gives the turn before the computer has its fleet, so a shot can fall on an empty
// board. Cell 0 stays judged as water even though the ship of 5 is placed there afterwards.
TEST(DisparoJugadorSinFlotaEnemiga, UnTiroAntesDeQueLaMaquinaPongaSuFlotaEsAgua) {
    Mesa mesa;
    mesa.PonerFlota(prueba::FlotaJugadorInterior);
    mesa.partida.ClickCeldaMaquina(0);
    EXPECT_EQ(mesa.vista().Label1[0], (VistaCelda{".", Fondo::Azul}));
    EXPECT_TRUE(mesa.vista().Timer2Activo);
    // El tic de Timer1 pone la flota mientras corre el turno de la computadora.
    prueba::GuionFlotaMaquina(mesa.azar);
    // Timer1 is still waiting while Timer2 runs, and its tick must place the fleet without
    // disturbing the computer's turn, which then ends as usual.
    mesa.partida.TickTimer1();
    EXPECT_FALSE(mesa.vista().Timer1Activo);
    EXPECT_EQ(mesa.estado().TableroMaquina(0, 0), " 5");
    mesa.TurnoDeLaMaquina();
    EXPECT_EQ(mesa.estado().TurnoJugador, TurnoDelJugador);
}

TEST(DisparoJugadorInterrumpido, UnaPartidaNuevaDentroDeLaCajaNoRecibeElTiro) {
    Mesa mesa;
    mesa.EmpezarCombate();
    // NuevaPartida shows a box too and so enters this function again; reacting only to LeDiste
    // keeps it from calling itself without end.
    mesa.cajas.alMostrar = [&](const Aviso& aviso) {
        if (aviso == LeDiste) {
            mesa.partida.NuevaPartida();
        }
    };
    mesa.partida.ClickCeldaMaquina(22);
    // When the box closes, the click handler is still halfway through. It must drop the shot: a
    // hit, a mark or a started Timer2 would belong to a game that no longer exists.
    EXPECT_EQ(mesa.estado().AciertosJugador, 0);
    EXPECT_EQ(mesa.vista().Label1[22], (VistaCelda{"", Fondo::Menu}));
    EXPECT_FALSE(mesa.vista().Timer2Activo);
}

} // namespace
} // namespace zefrona
