/*
 * Checks the computer's turn, which runs on ticks of Timer2 after the player's shot hands it over.
 * The fixture starts the battle, and a scripted random shot decides where the computer fires.
 * Hooks on the message boxes and on the event pump run in the middle of a tick, either to record
 * what the board shows at that moment or to call back into the game. The hunt cases check the
 * memory left after each shot.
 */
#include "Mesa.h"
#include "TextosEsperados.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zefrona {
namespace {

using prueba::Mesa;
using prueba::esperado::TeDi;
using prueba::esperado::TeGane;
using prueba::esperado::TeLoHundi;
namespace esperado = prueba::esperado;

// La flota interior del jugador: 5 en (1,1)..(1,5), 4 en (3,1)..(3,4), 3 en (5,1)..(5,3),
// 2 en (7,1)..(7,2) y 1 en (7,5). El jugador tira siempre al agua en (9, 8).
class TurnoMaquina : public testing::Test {
protected:
    void SetUp() override { mesa.EmpezarCombate(); }

    // Un turno completo de la computadora con el tiro al azar que cae en (fila, columna).
    void TurnoConTiroEn(int fila, int columna) {
        // The shot is queued before the ticks that consume it. Cell 98 is (9, 8), water, and the
        // same cell is clicked every turn, so these tests rely on a repeated shot there still
        // passing the turn.
        mesa.azar.AgregarTiroAlAzar(fila, columna);
        mesa.partida.ClickCeldaMaquina(98);
        mesa.TurnoDeLaMaquina();
    }

    Mesa mesa;
};

TEST_F(TurnoMaquina, CuatroTicsAnuncianTiranEsperanYDevuelvenElTurno) {
    mesa.azar.AgregarTiroAlAzar(4, 6);
    mesa.partida.ClickCeldaMaquina(98);

    // The first tick only announces: the shot is already counted, though its target appears with
    // the second tick.
    mesa.partida.TickTimer2();
    EXPECT_EQ(mesa.vista().lblEstado, esperado::MiTurno);
    EXPECT_EQ(mesa.vista().lblMensajes, esperado::MiTiroEs);
    EXPECT_EQ(mesa.estado().TirosMaquina, 1);
    EXPECT_EQ(mesa.estado().PasoMaquina, 1);

    // Row 4, column 6 is cell 4 * 10 + 6 = 46. The history is indexed by shot number, so the first
    // shot goes in slot 1.
    mesa.partida.TickTimer2();
    EXPECT_EQ(mesa.vista().lblMensajes, "Mi tiro es: 4,6. Le erré");
    EXPECT_EQ(mesa.vista().Label2[46], (VistaCelda{".", Fondo::Azul}));
    EXPECT_EQ(mesa.estado().HistorialTiros[1], (Tiro{4, 6}));

    const VistaJuego trasElTiro = mesa.vista();
    mesa.partida.TickTimer2();
    EXPECT_EQ(mesa.vista(), trasElTiro) << "el tercer tic es una pausa";
    EXPECT_EQ(mesa.estado().TurnoJugador, 0);

    mesa.partida.TickTimer2();
    EXPECT_FALSE(mesa.vista().Timer2Activo);
    EXPECT_EQ(mesa.estado().TurnoJugador, TurnoDelJugador);
    EXPECT_EQ(mesa.vista().lblEstado, esperado::TuTurno);
    EXPECT_EQ(mesa.vista().lblMensajes, "");
    EXPECT_EQ(mesa.estado().PasoMaquina, 0);
    EXPECT_TRUE(mesa.cajas.avisos.empty());
}

TEST_F(TurnoMaquina, UnAciertoSeMarcaConHYSuTextoEnRojoSinSufijo) {
    TurnoConTiroEn(3, 2);
    EXPECT_EQ(mesa.vista().Label2[32], (VistaCelda{"H 4", Fondo::Rojo}));
    EXPECT_EQ(mesa.cajas.avisos, std::vector<Aviso>{TeDi});
    EXPECT_EQ(mesa.estado().TocadosJugador4, 1);
    EXPECT_EQ(mesa.estado().AciertosMaquina, 1);
}

TEST_F(TurnoMaquina, HundirMuestraAmbasCajasAntesDePonerRojaLaCelda) {
    TurnoConTiroEn(7, 1);
    mesa.cajas.avisos.clear();
    // Records cell 72, that is (7, 2), each time a box opens. Two equal unmarked entries prove
    // that the red mark waits until both boxes have closed.
    std::vector<VistaCelda> celdaConCadaCaja;
    mesa.cajas.alMostrar = [&](const Aviso&) {
        celdaConCadaCaja.push_back(mesa.vista().Label2[72]);
    };
    TurnoConTiroEn(7, 2);
    EXPECT_EQ(mesa.cajas.avisos, (std::vector<Aviso>{TeDi, TeLoHundi}));
    EXPECT_EQ(celdaConCadaCaja, (std::vector<VistaCelda>(2, VistaCelda{" 2", Fondo::CaraBoton})));
    EXPECT_EQ(mesa.vista().Label2[72], (VistaCelda{"H 2", Fondo::Rojo}));
}

// La caza paso a paso: cada tiro y cómo queda la memoria de la computadora.
struct PasoDeCaza {
    int fila;
    int columna;
    bool cazando;
    int fallos;
    // With ultimaColumna, the hit that the hunt centres on; misses leave it alone, and so does
    // hitting the ship of 1.
    int ultimaFila;
    int ultimaColumna;
};

struct Caza {
    // Becomes part of the GoogleTest name, so it must be unique and use only letters, digits and
    // underscores.
    const char* nombre;
    std::vector<PasoDeCaza> pasos;
};

class CazaDeLaMaquina : public TurnoMaquina, public testing::WithParamInterface<Caza> {};

TEST_P(CazaDeLaMaquina, LaMemoriaSigueCadaAciertoYFallo) {
    int paso = 0;
    // Each case starts with a fresh battle, and its steps share one memory. In the sixth-miss case
    // the hit at (3, 1) opens the hunt, misses one to five raise the count to 5, and the sixth at
    // (6, 8) ends it with the count back at 0 but the centre still (3, 1). Sinking the 2 clears
    // the count, while sinking the 5 leaves it at 2, so the next hunt's first miss makes it 3.
    for (const auto& p : GetParam().pasos) {
        TurnoConTiroEn(p.fila, p.columna);
        SCOPED_TRACE("paso " + std::to_string(paso++));
        EXPECT_EQ(mesa.estado().Cazando, p.cazando);
        EXPECT_EQ(mesa.estado().FallosCaza, p.fallos);
        EXPECT_EQ(mesa.estado().UltimaFila, p.ultimaFila);
        EXPECT_EQ(mesa.estado().UltimaColumna, p.ultimaColumna);
    }
}

// La mesa empieza con UltimaFila y UltimaColumna en 0.
INSTANTIATE_TEST_SUITE_P(
    Casos, CazaDeLaMaquina,
    testing::Values(Caza{"fallar_sin_cazar_no_cuenta",
                         {{4, 6, false, 0, 0, 0}, {6, 6, false, 0, 0, 0}}},
                    Caza{"hundir_el_2_limpia_los_fallos",
                         {{7, 1, true, 0, 7, 1}, {4, 6, true, 1, 7, 1}, {7, 2, false, 0, 7, 2}}},
                    Caza{"hundir_el_5_conserva_los_fallos",
                         {{1, 1, true, 0, 1, 1},
                          {4, 6, true, 1, 1, 1},
                          {6, 6, true, 2, 1, 1},
                          {1, 2, true, 2, 1, 2},
                          {1, 3, true, 2, 1, 3},
                          {1, 4, true, 2, 1, 4},
                          {1, 5, false, 2, 1, 5},
                          // La caza siguiente arranca con los fallos que quedaron.
                          {3, 1, true, 2, 3, 1},
                          {4, 8, true, 3, 3, 1}}},
                    Caza{"el_sexto_fallo_termina_la_caza",
                         {{3, 1, true, 0, 3, 1},
                          {4, 6, true, 1, 3, 1},
                          {6, 6, true, 2, 3, 1},
                          {8, 8, true, 3, 3, 1},
                          {2, 7, true, 4, 3, 1},
                          {4, 8, true, 5, 3, 1},
                          {6, 8, false, 0, 3, 1},
                          {8, 3, false, 0, 3, 1}}},
                    Caza{"el_barco_de_1_no_cambia_la_caza",
                         {{5, 2, true, 0, 5, 2}, {7, 5, true, 0, 5, 2}, {4, 6, true, 1, 5, 2}}},
                    Caza{"otro_acierto_mueve_el_centro",
                         {{5, 2, true, 0, 5, 2}, {3, 3, true, 0, 3, 3}, {5, 3, true, 0, 5, 3}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(TurnoMaquina, ElBarcoDe1MuestraHundidoAntesDeContarse) {
    std::vector<int> aciertosConCadaCaja;
    mesa.cajas.alMostrar = [&](const Aviso&) {
        // Both boxes see 0 because the hit is added only after they close; code run from a box
        // must not expect it to be counted.
        aciertosConCadaCaja.push_back(mesa.estado().AciertosMaquina);
    };
    TurnoConTiroEn(7, 5);
    EXPECT_EQ(mesa.cajas.avisos, (std::vector<Aviso>{TeDi, TeLoHundi}));
    EXPECT_EQ(aciertosConCadaCaja, (std::vector<int>{0, 0}));
    EXPECT_EQ(mesa.estado().AciertosMaquina, 1);
}

TEST_F(TurnoMaquina, ElQuinceavoAciertoGanaYNoHayMasTics) {
    // Fourteen of the fifteen ship cells: (7, 2) is left out so that the last shot both sinks the
    // 2 and wins.
    const std::vector<std::pair<int, int>> flota{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5},
                                                 {3, 1}, {3, 2}, {3, 3}, {3, 4}, {5, 1},
                                                 {5, 2}, {5, 3}, {7, 1}, {7, 5}};
    for (const auto& [fila, columna] : flota) {
        TurnoConTiroEn(fila, columna);
    }
    mesa.cajas.avisos.clear();
    VistaCelda celdaAlGanar;
    mesa.cajas.alMostrar = [&](const Aviso& aviso) {
        // Three boxes open during this shot, and only the winning one matters here: by then the
        // cell is already red.
        if (aviso == TeGane) {
            celdaAlGanar = mesa.vista().Label2[72];
        }
    };
    TurnoConTiroEn(7, 2);
    EXPECT_EQ(mesa.cajas.avisos, (std::vector<Aviso>{TeDi, TeLoHundi, TeGane}));
    EXPECT_EQ(celdaAlGanar, (VistaCelda{"H 2", Fondo::Rojo}));
    EXPECT_FALSE(mesa.vista().Timer2Activo);
    EXPECT_TRUE(mesa.estado().JuegoTerminado);
    // The winning tick leaves the step at 2 with the timer stopped, so the pause and the handover
    // never come and the status still shows the computer's turn.
    EXPECT_EQ(mesa.estado().PasoMaquina, 2);
    EXPECT_EQ(mesa.vista().lblEstado, esperado::MiTurno);
    const EstadoJuego estado = mesa.estado();
    mesa.partida.ClickCeldaMaquina(55);
    EXPECT_EQ(mesa.estado(), estado) << "el jugador ya no puede tirar";
}

TEST_F(TurnoMaquina, UnTicQueLlegaDuranteElTiroSeDescarta) {
    // Both hooks send a tick while the shot's own tick is still running. An accepted one would
    // count a second shot or fill history slot 2.
    mesa.cajas.alMostrar = [&](const Aviso&) { mesa.partida.TickTimer2(); };
    mesa.bomba.alBombear = [&] { mesa.partida.TickTimer2(); };
    TurnoConTiroEn(3, 1);
    EXPECT_EQ(mesa.estado().TirosMaquina, 1);
    EXPECT_EQ(mesa.estado().HistorialTiros[2], Tiro{});
    EXPECT_EQ(mesa.estado().TurnoJugador, TurnoDelJugador);
    EXPECT_FALSE(mesa.bomba.ultimaSoloTemporizadores) << "la búsqueda deja jugar al jugador";
}

TEST_F(TurnoMaquina, UnaPartidaNuevaDuranteLaBusquedaDejaCaerElTiro) {
    mesa.azar.AgregarTiroAlAzar(3, 1);
    mesa.partida.ClickCeldaMaquina(98);
    // This tick only announces. The hook is set afterwards so that it fires during the search in
    // the second tick.
    mesa.partida.TickTimer2();
    bool una = false;
    mesa.bomba.alBombear = [&] {
        // std::exchange returns the old flag while setting it, so only the first pump restarts the
        // game.
        if (!std::exchange(una, true)) {
            mesa.partida.NuevaPartida();
        }
    };
    mesa.cajas.avisos.clear();
    mesa.partida.TickTimer2();
    EXPECT_EQ(mesa.cajas.avisos.size(), 1u) << "solo la caja de la partida nueva";
    EXPECT_EQ(mesa.estado().HistorialTiros, HistorialDeTiros{});
    EXPECT_EQ(mesa.estado().AciertosMaquina, 0);
    EXPECT_EQ(mesa.estado().PasoMaquina, 0);
    EXPECT_EQ(mesa.vista().Label2[31], (VistaCelda{"", Fondo::Menu}));
    EXPECT_FALSE(mesa.vista().Timer2Activo);
}

TEST_F(TurnoMaquina, UnaPartidaNuevaDentroDeUnaCajaDelTiroNoRecibeNada) {
    mesa.cajas.alMostrar = [&](const Aviso& aviso) {
        // A new game opens a box of its own, so without this filter the hook would start another
        // game from inside it.
        if (aviso == TeDi) {
            mesa.partida.NuevaPartida();
        }
    };
    TurnoConTiroEn(7, 5);
    EXPECT_EQ(mesa.estado().AciertosMaquina, 0);
    EXPECT_EQ(mesa.vista().Label2[75], (VistaCelda{"", Fondo::Menu}));
    EXPECT_EQ(std::count(mesa.cajas.avisos.begin(), mesa.cajas.avisos.end(), TeLoHundi), 0);
}

TEST_F(TurnoMaquina, DesmarcarElDificilDuranteLaCazaVuelveAlAzarYLosFallosCuentan) {
    mesa.casillas.dificultadAlta = true;
    TurnoConTiroEn(3, 1); // acierto al azar: empieza la caza alrededor de (3, 1)
    mesa.casillas.dificultadAlta = false;
    // (8, 8) is far from the hit at (3, 1), so landing there shows that the random draw is back in
    // use, yet the hunt stays open and counts the miss.
    TurnoConTiroEn(8, 8);
    EXPECT_EQ(mesa.estado().HistorialTiros[2], (Tiro{8, 8}));
    EXPECT_TRUE(mesa.estado().Cazando);
    EXPECT_EQ(mesa.estado().FallosCaza, 1);
}

} // namespace
} // namespace zefrona
