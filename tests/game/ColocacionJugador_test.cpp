/*
 * Places the player's ships with clicks on a Mesa and checks both the board in the state and the
 * grid in the view. PonerFlota receives ships as size, row, column and whether they lie flat, and
 * carries them out through the same handlers. An accepted ship is written, uses up its option and
 * selects another; a refused one shows a box and leaves everything as it was. The fifth ship
 * closes the placing and gives the player the turn.
 */
#include "Mesa.h"
#include "NombreDeCaso.h"
#include "TextosEsperados.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zefrona {
namespace {

using prueba::BarcoPropuesto;
using prueba::Mesa;
namespace esperado = prueba::esperado;

// Gathers only the texts, so comparing two of these lists does not notice a change of background.
std::vector<std::string> TextosRejillaJugador(const VistaJuego& vista) {
    std::vector<std::string> textos;
    for (const auto& celda : vista.Label2) {
        textos.push_back(celda.Texto);
    }
    return textos;
}

TEST(ColocacionJugador, UnBarcoAceptadoSeEscribeConBlancoYSeVeEnLaRejilla) {
    Mesa mesa;
    // Size 3, from row 4 and column 7, upright: it takes cells 47, 57 and 67.
    mesa.PonerFlota({{3, 4, 7, false}});
    for (int fila = 4; fila <= 6; ++fila) {
        EXPECT_EQ(mesa.estado().TableroJugador(fila, 7), " 3");
        EXPECT_EQ(mesa.vista().Label2[NumeroDeCelda(fila, 7)].Texto, " 3");
    }
    EXPECT_EQ(mesa.estado().BarcosPuestos, 1);
    EXPECT_TRUE(mesa.cajas.avisos.empty());
}

// The ships in antes must be accepted; only propuesto is refused, with the box in aviso.
struct Rechazo {
    const char* nombre;
    std::vector<BarcoPropuesto> antes;
    BarcoPropuesto propuesto;
    Aviso aviso;
};

class RechazoDeBarco : public testing::TestWithParam<Rechazo> {};

// A refusal must keep the board, the count of ships, the options and also the size chosen, so the
// player can try another cell with the same ship.
TEST_P(RechazoDeBarco, UnaCajaYNadaCambia) {
    const Rechazo& caso = GetParam();
    Mesa mesa;
    mesa.PonerFlota(caso.antes);
    const EstadoJuego estadoAntes = mesa.estado();
    const auto textosAntes = TextosRejillaJugador(mesa.vista());
    const auto opcionesAntes = mesa.vista().OpcionHabilitada;
    // The size is chosen before it is saved, because picking it changes TamanoBarco and that
    // change does not belong to the refusal.
    mesa.partida.ClickOpcion(caso.propuesto.tamano);
    const auto tamanoElegido = mesa.estado().TamanoBarco;

    mesa.PonerFlota({caso.propuesto});

    // The list is never cleared, so a single box also shows that the earlier ships were accepted
    // without one.
    ASSERT_EQ(mesa.cajas.avisos.size(), 1u);
    EXPECT_EQ(mesa.cajas.avisos[0], caso.aviso);
    EXPECT_EQ(mesa.estado().TableroJugador, estadoAntes.TableroJugador);
    EXPECT_EQ(mesa.estado().BarcosPuestos, estadoAntes.BarcosPuestos);
    EXPECT_EQ(mesa.estado().TamanoBarco, tamanoElegido);
    EXPECT_EQ(TextosRejillaJugador(mesa.vista()), textosAntes);
    EXPECT_EQ(mesa.vista().OpcionHabilitada, opcionesAntes);
}

// A 5 lying flat from column 6 would need columns 6 to 10, one too many. Touching counts on
// diagonals too, as with (4, 4) and (5, 5). The case that both overflows and touches expects
// BarcoNoEntra, which fixes the order: the fit is judged before the neighbours.
INSTANTIATE_TEST_SUITE_P(
    Casos, RechazoDeBarco,
    testing::Values(
        Rechazo{"acostado_se_sale", {}, {5, 0, 6, true}, esperado::BarcoNoEntra},
        Rechazo{"parado_se_sale", {}, {5, 6, 0, false}, esperado::BarcoNoEntra},
        Rechazo{"parado_desde_la_fila_9", {}, {5, 9, 0, false}, esperado::BarcoNoEntra},
        Rechazo{"de_2_en_99", {}, {2, 9, 9, true}, esperado::BarcoNoEntra},
        Rechazo{"toca_en_diagonal", {{1, 4, 4, true}}, {2, 5, 5, true}, esperado::BarcoMalUbicado},
        Rechazo{"se_sale_y_toca", {{1, 0, 8, true}}, {3, 0, 8, true}, esperado::BarcoNoEntra},
        Rechazo{"pegado_abajo", {{4, 2, 2, true}}, {3, 3, 2, true}, esperado::BarcoMalUbicado}),
    [](const auto& info) { return std::string(info.param.nombre); });

// An opcionElegida of 0 means that no option is left to choose.
struct Sucesion {
    std::vector<int> tamanosPuestos;
    int opcionElegida;
};

class SucesionDeOpciones : public testing::TestWithParam<Sucesion> {};

// The next option is not simply the next number up: after 3 comes 2, after 3 and 2 comes 1, and
// after 3, 2 and 1 comes 4.
TEST_P(SucesionDeOpciones, TrasCadaBarcoSeEligeLaSiguienteHabilitada) {
    const Sucesion& caso = GetParam();
    Mesa mesa;
    // Cada barco en su propia fila par, lejos de los demás.
    int fila = 0;
    for (int tamano : caso.tamanosPuestos) {
        mesa.PonerFlota({{tamano, fila, 0, true}});
        fila += 2;
        // Options are stored from 0, so the one for size 3 is at index 2.
        EXPECT_FALSE(mesa.vista().OpcionHabilitada[tamano - 1]);
    }
    EXPECT_EQ(mesa.vista().OpcionElegida, caso.opcionElegida);
    // With no option left there is no new size to compare.
    if (caso.opcionElegida != 0) {
        EXPECT_EQ(mesa.estado().TamanoBarco, caso.opcionElegida);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, SucesionDeOpciones,
                         testing::Values(Sucesion{{1}, 2}, Sucesion{{2}, 1}, Sucesion{{3}, 2},
                                         Sucesion{{4}, 2}, Sucesion{{5}, 2}, Sucesion{{3, 2}, 1},
                                         Sucesion{{3, 2, 1}, 4}, Sucesion{{5, 2, 3, 4}, 1},
                                         Sucesion{{1, 2, 3, 4, 5}, 0}),
                         [](const testing::TestParamInfo<Sucesion>& info) {
                             return "tras_" +
                                    zefrona::prueba::NombreDeNumeros(info.param.tamanosPuestos);
                         });

TEST(ColocacionJugador, ElQuintoBarcoDaElTurnoYLosClicsSiguientesNoHacenNada) {
    Mesa mesa;
    mesa.PonerFlota(prueba::FlotaJugadorInterior);
    EXPECT_EQ(mesa.estado().BarcosPuestos, 5);
    EXPECT_EQ(mesa.estado().TurnoJugador, TurnoDelJugador);
    EXPECT_EQ(mesa.vista().lblEstado, esperado::TuTurno);
    EXPECT_EQ(mesa.vista().OpcionHabilitada, (std::array<bool, 5>{}));
    EXPECT_EQ(mesa.vista().OpcionElegida, 0);

    // Whole copies of the view and the state are compared, so any effect of the two late clicks
    // would show. Cell 99 is one of the grid's far corners and cell 0 the other.
    const VistaJuego vistaAntes = mesa.vista();
    const EstadoJuego estadoAntes = mesa.estado();
    mesa.partida.ClickCeldaJugador(99);
    mesa.partida.ClickCeldaJugador(0);
    EXPECT_EQ(mesa.vista(), vistaAntes);
    EXPECT_EQ(mesa.estado(), estadoAntes);
    EXPECT_TRUE(mesa.cajas.avisos.empty());
}

// The second ship takes rows 2 to 4 of column 0. The empty (2, 1) shows that it did not reuse the
// flat direction of the first.
TEST(ColocacionJugador, LaDireccionSeLeeEnCadaClic) {
    Mesa mesa;
    mesa.PonerFlota({{2, 0, 0, true}, {3, 2, 0, false}});
    EXPECT_EQ(mesa.estado().TableroJugador(0, 1), " 2");
    EXPECT_EQ(mesa.estado().TableroJugador(4, 0), " 3");
    EXPECT_EQ(mesa.estado().TableroJugador(2, 1), "");
}

TEST(ColocacionJugador, UnClicDuranteLaCajaDeLaPartidaNuevaNoPoneBarco) {
    Mesa mesa;
    mesa.PonerFlota({{5, 0, 0, true}});
    // Cell 55 is far from the ship in row 0, so it is the open box, and not the position, that
    // stops this click.
    mesa.cajas.alMostrar = [&](const Aviso&) { mesa.partida.ClickCeldaJugador(55); };
    mesa.partida.NuevaPartida();
    mesa.cajas.alMostrar = nullptr;
    EXPECT_EQ(mesa.estado().BarcosPuestos, 0);
    EXPECT_EQ(mesa.estado().TableroJugador, Tablero{});
    // One box only: the click may not add a refusal of its own.
    EXPECT_EQ(mesa.cajas.avisos.size(), 1u);
}

} // namespace
} // namespace zefrona
