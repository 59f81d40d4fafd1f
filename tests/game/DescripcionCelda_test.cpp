/*
 * Checks how a cell is put into words for each side. LoQueSeVe goes over a whole grid and gives a
 * short text for each cell, and DescripcionDeCelda puts the grid's name, the row and the column in
 * front. The short text comes from the cell's text together with its background, and for a sunk
 * ship also from its neighbours, so it can't be worked out from one cell alone.
 */
#include "game/DescripcionCelda.h"

#include <gtest/gtest.h>
#include <vector>

namespace zefrona {
namespace {

// The background defaults to that of a ship not hit, so the table names one only for shots and
// cells reset by a new game.
struct Marcada {
    int celda;
    std::string texto;
    Fondo fondo = Fondo::CaraBoton;
};

// Cells that are not listed keep their default value, which reads as not fired on the computer's
// grid and as water on the player's.
RejillaVista Rejilla(const std::vector<Marcada>& marcadas) {
    RejillaVista rejilla{};
    for (const auto& m : marcadas) {
        rejilla[m.celda] = VistaCelda{m.texto, m.fondo};
    }
    return rejilla;
}

// Passes the full grid even for a single cell, because touched and sunk differ only by what the
// rest of the ship shows.
std::string Describir(Bando bando, const RejillaVista& rejilla, int celda) {
    return DescripcionDeCelda(bando, celda, LoQueSeVe(bando, rejilla)[celda]);
}

TEST(DescripcionCelda, DiceLaRejillaLaFilaLaColumnaYLoQueSeVe) {
    struct Caso {
        const char* nombre;
        Bando bando;
        std::vector<Marcada> rejilla;
        int celda;
        std::string esperada;
    };
    const Fondo R = Fondo::Rojo;
    const Fondo A = Fondo::Azul;
    // A ship reads as sunk when as many red cells in line show its size as the size says: 9, 19
    // and 29 with "3" are three of three, while 40 with " 4" is one of four. A revealed neighbour
    // without the red background does not count, so cell 2 stays at one of two. "X" carries no
    // size and is read without one. The same mark changes with the side: "." is "agua" on the
    // computer's grid and "tiro al agua" on the player's.
    const std::vector<Caso> casos{
        {"sin tirar",
         Bando::Maquina,
         {},
         0,
         "Mis barcos, los de la computadora, fila 0, columna 0: sin disparar"},
        {"sin tirar tras una partida nueva",
         Bando::Maquina,
         {{55, "", Fondo::Menu}},
         55,
         "Mis barcos, los de la computadora, fila 5, columna 5: sin disparar"},
        {"agua",
         Bando::Maquina,
         {{37, ".", A}},
         37,
         "Mis barcos, los de la computadora, fila 3, columna 7: agua"},
        {"tocado sin tamaño",
         Bando::Maquina,
         {{1, "X", R}},
         1,
         "Mis barcos, los de la computadora, fila 0, columna 1: barco tocado"},
        {"tocado con tamaño, acostado",
         Bando::Maquina,
         {{40, " 4", R}},
         40,
         "Mis barcos, los de la computadora, fila 4, columna 0: barco de 4 tocado"},
        {"hundido, parado",
         Bando::Maquina,
         {{9, "3", R}, {19, "3", R}, {29, "3", R}},
         19,
         "Mis barcos, los de la computadora, fila 1, columna 9: barco de 3 hundido"},
        {"el de 1 se hunde de un tiro",
         Bando::Maquina,
         {{99, " 1", R}},
         99,
         "Mis barcos, los de la computadora, fila 9, columna 9: barco de 1 hundido"},
        // Lo que muestran los trucos no está tocado: no hunde a nadie.
        {"tocado junto a lo revelado",
         Bando::Maquina,
         {{2, " 2", R}, {3, " 2"}},
         2,
         "Mis barcos, los de la computadora, fila 0, columna 2: barco de 2 tocado"},
        {"revelado",
         Bando::Maquina,
         {{2, " 2", R}, {3, " 2"}},
         3,
         "Mis barcos, los de la computadora, fila 0, columna 3: barco de 2"},
        {"revelado tras una partida nueva",
         Bando::Maquina,
         {{20, "5", Fondo::Menu}},
         20,
         "Mis barcos, los de la computadora, fila 2, columna 0: barco de 5"},
        {"agua propia", Bando::Jugador, {}, 12, "Tus barcos, fila 1, columna 2: agua"},
        {"barco propio",
         Bando::Jugador,
         {{5, " 3"}, {6, " 3"}, {7, " 3"}},
         6,
         "Tus barcos, fila 0, columna 6: barco de 3"},
        {"barco propio tocado",
         Bando::Jugador,
         {{4, "H 3", R}, {5, " 3"}, {6, " 3"}},
         4,
         "Tus barcos, fila 0, columna 4: barco de 3 tocado"},
        {"barco propio hundido",
         Bando::Jugador,
         {{70, "H 2", R}, {80, "H 2", R}},
         80,
         "Tus barcos, fila 8, columna 0: barco de 2 hundido"},
        {"tiro de la computadora al agua",
         Bando::Jugador,
         {{63, ".", A}},
         63,
         "Tus barcos, fila 6, columna 3: tiro al agua"},
    };
    for (const auto& caso : casos) {
        // Adds the row's name to a failure, since the rows share the same check.
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(Describir(caso.bando, Rejilla(caso.rejilla), caso.celda), caso.esperada);
    }
}

// Un tiro repetido sobre una celda tocada la vuelve agua: el barco deja de verse hundido, y la
// descripción sigue a lo que se ve.
TEST(DescripcionCelda, ElHundidoSaleDeLasCeldasQueSeVenTocadas) {
    // Two red cells with size 2 make a sunk ship.
    RejillaVista rejilla = Rejilla({{0, " 2", Fondo::Rojo}, {1, " 2", Fondo::Rojo}});
    EXPECT_EQ(LoQueSeVe(Bando::Maquina, rejilla)[0], "barco de 2 hundido");
    // Now one red cell of two is left, so cell 0 goes back to touched. Nothing is remembered from
    // the earlier reading.
    rejilla[1] = VistaCelda{".", Fondo::Azul};
    EXPECT_EQ(LoQueSeVe(Bando::Maquina, rejilla)[0], "barco de 2 tocado");
    EXPECT_EQ(LoQueSeVe(Bando::Maquina, rejilla)[1], "agua");
}

// Los dos bandos leen distinto el mismo texto: "H 3" solo lo escribe la computadora en la
// rejilla del jugador, y una cifra sin marca es un barco en cualquiera de las dos.
TEST(DescripcionCelda, VistasQueElJuegoNoProduceSeLeenTalCual) {
    // Text, background and side have to agree for a cell to be put into words. When they don't,
    // the text comes back unchanged, its leading space included, as with " 3" on blue.
    const RejillaVista rejilla = Rejilla({{0, "H 3", Fondo::Rojo},
                                          {1, "X", Fondo::Rojo},
                                          {2, "", Fondo::Rojo},
                                          {3, "7", Fondo::CaraBoton},
                                          {4, " 3", Fondo::Azul}});
    // Read without DescripcionDeCelda, so the texts have no grid, row or column in front.
    const auto maquina = LoQueSeVe(Bando::Maquina, rejilla);
    const auto jugador = LoQueSeVe(Bando::Jugador, rejilla);
    EXPECT_EQ(maquina[0], "H 3");
    EXPECT_EQ(jugador[0], "barco de 3 tocado");
    EXPECT_EQ(jugador[1], "X");
    // There is no text to hand back here, so the cell gets a word of its own instead of an empty
    // string.
    EXPECT_EQ(maquina[2], "vacía");
    // Ships go from 1 to 5, so a 7 is not read as a size.
    EXPECT_EQ(maquina[3], "7");
    EXPECT_EQ(jugador[4], " 3");
}

} // namespace
} // namespace zefrona
