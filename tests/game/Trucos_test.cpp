/*
 * Plays games through Mesa and watches the cheat controls. A click on the player's own ships
 * reveals the menu, choosing it shows the text box and its button, and the exact code writes the
 * computer's fleet into Label1 and hides the box. Each step shows the control that the next one
 * uses.
 */
#include "Mesa.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zefrona {
namespace {

using prueba::Mesa;

TEST(Trucos, LaCajaApareceConElMenuYSoloElCodigoExactoLaCierra) {
    struct Caso {
        std::string codigo;
        std::string texto;
        bool revela;
    };
    // Case and outer spaces count, and the code is set per game: "so calm" fails where "otra
    // clave" was given.
    const std::vector<Caso> casos{
        {"so calm", "so calm", true},     {"so calm", "", false},
        {"so calm", "So calm", false},    {"so calm", "so calm ", false},
        {"so calm", " so calm", false},   {"otra clave", "otra clave", true},
        {"otra clave", "so calm", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE("código '" + caso.codigo + "', texto '" + caso.texto + "'");
        Mesa mesa(caso.codigo);
        mesa.EmpezarCombate();
        EXPECT_FALSE(mesa.vista().mnuCheatsVisible);
        mesa.partida.ClickMisBarcos();
        EXPECT_TRUE(mesa.vista().mnuCheatsVisible);
        mesa.partida.ElegirTrucos();
        EXPECT_TRUE(mesa.vista().Text1Visible && mesa.vista().Command1Visible);
        mesa.partida.ClickEnter(caso.texto);
        // Cell k is row k / 10, column k % 10, so 20 is (2, 0). A leading space marks a lying
        // ship, a bare digit a standing one.
        EXPECT_EQ(mesa.vista().Label1[0].Texto, caso.revela ? " 5" : "");
        EXPECT_EQ(mesa.vista().Label1[20].Texto, caso.revela ? "4" : "");
        EXPECT_EQ(mesa.vista().Text1Visible, !caso.revela);
        EXPECT_TRUE(mesa.cajas.avisos.empty()) << "un código errado no dice nada";
    }
}

TEST(Trucos, SoloSeLlenanLasCeldasSinTirarYLosColoresNoCambian) {
    Mesa mesa;
    mesa.EmpezarCombate();
    mesa.partida.ClickCeldaMaquina(1); // acierto en el 5
    mesa.TurnoDeLaMaquina();
    mesa.partida.ClickCeldaMaquina(11); // agua
    mesa.TurnoDeLaMaquina();
    mesa.partida.ElegirTrucos();
    mesa.partida.ClickEnter("so calm");
    // Tried cells keep their marks; cell 2 gains its text on the button colour, and untried water
    // at 55 stays blank.
    EXPECT_EQ(mesa.vista().Label1[1], (VistaCelda{"X", Fondo::Rojo}));
    EXPECT_EQ(mesa.vista().Label1[11], (VistaCelda{".", Fondo::Azul}));
    EXPECT_EQ(mesa.vista().Label1[2], (VistaCelda{" 5", Fondo::CaraBoton}));
    EXPECT_EQ(mesa.vista().Label1[55], VistaCelda{});
}

TEST(Trucos, ElMenuYLaCajaSobrevivenALaPartidaNueva) {
    Mesa mesa;
    mesa.partida.ClickMisBarcos();
    mesa.partida.ElegirTrucos();
    // Antes de la flota enemiga no hay nada que mostrar, pero la caja se cierra igual.
    mesa.partida.ClickEnter("so calm");
    EXPECT_FALSE(mesa.vista().Text1Visible);
    // The accepted code closed the box, so it is opened again before the new game.
    mesa.partida.ElegirTrucos();
    mesa.partida.NuevaPartida();
    EXPECT_TRUE(mesa.vista().mnuCheatsVisible);
    EXPECT_TRUE(mesa.vista().Text1Visible && mesa.vista().Command1Visible);
    for (const auto& celda : mesa.vista().Label1) {
        EXPECT_EQ(celda.Texto, "");
    }
}

} // namespace
} // namespace zefrona
