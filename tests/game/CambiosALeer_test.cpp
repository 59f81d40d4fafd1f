/*
 * Checks the sentence CambiosALeer builds from two snapshots of the view and the cell under the
 * cursor. Each row of the table applies a change to a copy of the same base view and states the
 * text expected. The parts come out as cell first, then the chosen ship or the status and message
 * lines, joined with a period; what did not change stays out.
 */
#include "game/CambiosALeer.h"

#include <functional>
#include <gtest/gtest.h>

namespace zefrona {
namespace {

// Una vista a mitad de partida: un barco de 2 del jugador en 0,0 y 0,1, el turno del jugador.
VistaJuego Base() {
    VistaJuego vista;
    vista.Label2[0] = VistaCelda{" 2", Fondo::CaraBoton};
    vista.Label2[1] = VistaCelda{" 2", Fondo::CaraBoton};
    vista.lblEstado = "Tu turno";
    return vista;
}

TEST(CambiosALeer, DiceLoQueCambioALaVista) {
    // The change is a function over the view, so a row states only what differs from the base. An
    // empty foco means the cursor is on no cell.
    struct Caso {
        const char* nombre;
        std::function<void(VistaJuego&)> cambio;
        std::optional<CeldaEnFoco> foco;
        std::string esperada;
        int opcionAntes = 0; // el barco elegido antes del cambio
    };
    const std::vector<Caso> casos{
        {"nada cambió", [](VistaJuego&) {}, CeldaEnFoco{Bando::Jugador, 0}, ""},
        {"un tiro del jugador con el cursor",
         [](VistaJuego& v) {
             // Cell 37 is row 3, column 7. The cell and the message both changed, so both are
             // read, the cell first.
             v.Label1[37] = {".", Fondo::Azul};
             v.lblMensajes = "Tu tiro fue: 3,7";
         },
         CeldaEnFoco{Bando::Maquina, 37},
         "Mis barcos, los de la computadora, fila 3, columna 7: agua. Tu tiro fue: 3,7"},
        {"el tiro de la computadora cae lejos del cursor",
         [](VistaJuego& v) {
             // The cursor is on the other grid, yet the cell is read because it is the only one
             // that changed.
             v.Label2[57] = {".", Fondo::Azul};
             v.lblMensajes = "Mi tiro es: 5,7. Le erré";
         },
         CeldaEnFoco{Bando::Maquina, 0},
         "Tus barcos, fila 5, columna 7: tiro al agua. Mi tiro es: 5,7. Le erré"},
        {"un barco tocado se lee con su tamaño",
         [](VistaJuego& v) {
             // The neighbour at 0,0 is not hit, so the ship is read as touched and not as sunk.
             v.Label2[1] = {"H 2", Fondo::Rojo};
         },
         std::nullopt, "Tus barcos, fila 0, columna 1: barco de 2 tocado"},
        {"un barco puesto: la celda del cursor y el barco que sigue",
         [](VistaJuego& v) {
             // Three cells change at once, and only the one under the cursor, cell 20, is read.
             v.Label2[20] = v.Label2[21] = v.Label2[22] = {" 3", Fondo::CaraBoton};
             v.OpcionElegida = 4;
         },
         CeldaEnFoco{Bando::Jugador, 20},
         "Tus barcos, fila 2, columna 0: barco de 3. Elegido: Barco 4"},
        {"muchas celdas sin el cursor no se leen una por una",
         [](VistaJuego& v) {
             // Two cells change in Label1 while the cursor is on cell 0 of the other grid. The
             // same number on a different grid does not match, so no cell is read.
             v.Label1[0] = v.Label1[1] = {"2", Fondo::CaraBoton};
             v.lblEstado = "Mi turno";
         },
         CeldaEnFoco{Bando::Jugador, 0}, "Mi turno"},
        {"el turno pasa a la computadora: primero el turno, y el tiro que espera sin su blanco",
         [](VistaJuego& v) {
             // The message ends in a space that must not reach the sentence.
             v.lblEstado = "Mi turno";
             v.lblMensajes = "Mi tiro es: ";
         },
         std::nullopt, "Mi turno. Mi tiro es:"},
        {"el último barco no elige otro", [](VistaJuego& v) { v.OpcionElegida = 0; }, std::nullopt,
         "", 5},
        {"una línea vacía no se dice", [](VistaJuego& v) { v.lblEstado.clear(); }, std::nullopt,
         ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        VistaJuego antes = Base();
        // Must be set before the copy below; otherwise the earlier option would itself count as a
        // change. In the last-ship row the option goes from 5 to 0 and nothing is said.
        antes.OpcionElegida = caso.opcionAntes;
        VistaJuego ahora = antes;
        caso.cambio(ahora);
        EXPECT_EQ(CambiosALeer(antes, ahora, caso.foco), caso.esperada);
    }
}

} // namespace
} // namespace zefrona
