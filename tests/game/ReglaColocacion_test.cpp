/*
 * Checks the rule that decides whether a ship may be placed and the routine that writes an
 * accepted ship on the board. Both are driven by tables of cases over boards drawn as ten strings
 * of ten characters, so adding a situation means adding a row. Judging has three outcomes:
 * accepted, does not fit, or badly placed because the ship or the ring around it meets another
 * ship. The limits and the written text depend on the fleet as well as on the direction. The last
 * tests call the free-space checks directly and probe the board's index limits.
 */
#include "TableroDibujado.h"
#include "game/Celdas.h"
#include "game/ReglaColocacion.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace zefrona {
namespace {

using prueba::TableroDibujado;

constexpr std::array<std::string_view, 10> Vacio{
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", ".........."};

// Un barco de 1 en (2, 2) y uno de 3 acostado en (5, 2)..(5, 4).
constexpr std::array<std::string_view, 10> DosBarcos{
    "..........", "..........", "..1.......", "..........", "..........",
    "..333.....", "..........", "..........", "..........", ".........."};

// One proposal and the verdict it must get. The row and column give the ship's first cell, from
// which it extends right when horizontal and down otherwise.
struct Caso {
    // Becomes part of the test's name, so it must be unique in its table and use just letters,
    // digits and underscores, as googletest requires.
    const char* nombre;
    std::array<std::string_view, 10> tablero;
    Flota flota;
    int tamano;
    int fila;
    int columna;
    bool horizontal;
    Juicio esperado;
};

class PropuestaDeBarco : public testing::TestWithParam<Caso> {};

TEST_P(PropuestaDeBarco, SeJuzgaConLosLimitesDeSuFlota) {
    const Caso& caso = GetParam();
    const Tablero tablero = TableroDibujado(caso.tablero);
    // A copy taken before judging, so the last check can tell whether the call altered the board.
    const Tablero antes = tablero;
    EXPECT_EQ(JuzgarBarco(tablero, caso.flota,
                          Barco{caso.tamano, caso.fila, caso.columna, caso.horizontal}),
              caso.esperado);
    EXPECT_EQ(tablero, antes) << "las pruebas no cambian el tablero";
}

// Short aliases keep each case on one line of the table below.
constexpr auto J = Flota::Jugador;
constexpr auto M = Flota::Maquina;
constexpr auto Si = Juicio::Aceptado;
constexpr auto Fuera = Juicio::NoEntra;
constexpr auto Toca = Juicio::MalUbicado;

// The fleets differ at the bottom edge. A player's upright ship of 5 at row 5 fills rows 5 to 9
// and is accepted, while the machine's is refused there and accepted at row 4, where it ends at
// row 8. Even a machine ship of 1 is refused upright at (9, 9) but accepted lying down. For
// contact, a ship of 2 lying at (4, 5) has a ring over rows 3 to 5 and columns 4 to 7, which
// includes the occupied cell (5, 4), so it is badly placed although its own cells are free.
INSTANTIATE_TEST_SUITE_P(
    Casos, PropuestaDeBarco,
    testing::Values(
        // Tamaño 5 contra los bordes, para cada lado.
        Caso{"jugador_5_acostado_col5", Vacio, J, 5, 0, 5, true, Si},
        Caso{"jugador_5_acostado_col6", Vacio, J, 5, 0, 6, true, Fuera},
        Caso{"maquina_5_acostado_col5", Vacio, M, 5, 9, 5, true, Si},
        Caso{"maquina_5_acostado_col6", Vacio, M, 5, 9, 6, true, Fuera},
        Caso{"jugador_5_parado_fila5", Vacio, J, 5, 5, 0, false, Si},
        Caso{"jugador_5_parado_fila6", Vacio, J, 5, 6, 0, false, Fuera},
        Caso{"maquina_5_parado_fila4", Vacio, M, 5, 4, 0, false, Si},
        Caso{"maquina_5_parado_fila5", Vacio, M, 5, 5, 0, false, Fuera},
        Caso{"maquina_5_parado_fila6", Vacio, M, 5, 6, 0, false, Fuera},
        Caso{"maquina_4_parado_fila6", Vacio, M, 4, 6, 3, false, Fuera},
        Caso{"maquina_4_acostado_col6", Vacio, M, 4, 3, 6, true, Si},
        // La dirección decide qué coordenada se prueba.
        Caso{"jugador_5_acostado_fila9", Vacio, J, 5, 9, 0, true, Si},
        Caso{"jugador_5_parado_fila9", Vacio, J, 5, 9, 0, false, Fuera},
        // En (9, 9) solo cabe un barco de 1; la computadora solo lo pone acostado.
        Caso{"jugador_1_acostado_99", Vacio, J, 1, 9, 9, true, Si},
        Caso{"jugador_1_parado_99", Vacio, J, 1, 9, 9, false, Si},
        Caso{"jugador_2_acostado_99", Vacio, J, 2, 9, 9, true, Fuera},
        Caso{"jugador_2_parado_99", Vacio, J, 2, 9, 9, false, Fuera},
        Caso{"maquina_1_acostado_99", Vacio, M, 1, 9, 9, true, Si},
        Caso{"maquina_1_parado_99", Vacio, M, 1, 9, 9, false, Fuera},
        // Las esquinas y bordes miran el borde vacío y no bloquean.
        Caso{"esquina_00", Vacio, J, 4, 0, 0, true, Si},
        Caso{"borde_derecho_parado", Vacio, J, 4, 0, 9, false, Si},
        // Tocarse, aunque sea por una punta, es quedar mal ubicado.
        Caso{"toca_en_diagonal", DosBarcos, J, 1, 3, 3, true, Toca},
        Caso{"toca_de_costado", DosBarcos, J, 1, 2, 3, true, Toca},
        Caso{"encima_de_otro", DosBarcos, J, 2, 2, 1, true, Toca},
        Caso{"una_celda_de_por_medio", DosBarcos, J, 1, 2, 4, true, Si},
        Caso{"una_fila_libre_entre_medio", DosBarcos, J, 3, 7, 2, true, Si},
        Caso{"diagonal_a_dos_celdas", DosBarcos, J, 1, 0, 0, true, Si},
        // Celdas propias libres pero el anillo pisa un barco.
        Caso{"anillo_bloquea_acostado", DosBarcos, J, 2, 4, 5, true, Toca},
        Caso{"anillo_bloquea_parado", DosBarcos, J, 3, 6, 5, false, Toca},
        Caso{"parado_una_columna_libre", DosBarcos, M, 3, 4, 6, false, Si},
        // La celda que sigue a la punta de un barco, y sus dos diagonales, también son anillo.
        Caso{"parado_con_la_punta_encima_de_otro", DosBarcos, J, 2, 0, 2, false, Toca},
        Caso{"parado_con_la_punta_en_diagonal", DosBarcos, M, 2, 0, 3, false, Toca},
        Caso{"parado_de_1_con_la_punta_en_diagonal", DosBarcos, M, 1, 4, 5, false, Toca},
        Caso{"parado_una_fila_de_por_medio", DosBarcos, J, 1, 0, 2, false, Si},
        Caso{"acostado_con_la_punta_pegada", DosBarcos, J, 2, 5, 0, true, Toca},
        Caso{"acostado_con_la_punta_en_diagonal", DosBarcos, M, 1, 1, 1, true, Toca}),
    [](const testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

// Un barco aceptado se escribe en sus celdas y en ninguna otra, con el texto de su flota.
struct Escritura {
    // Follows the same naming limits as the names of the placement cases.
    const char* nombre;
    Flota flota;
    Barco barco;
    std::array<std::string_view, 10> dibujo; // 'x' son las celdas del barco
    // The exact text expected in each cell, where a leading blank is significant.
    const char* texto;
};

class EscribirUnBarco : public testing::TestWithParam<Escritura> {};

TEST_P(EscribirUnBarco, OcupaSusCeldasConElTextoDeSuFlota) {
    const Escritura& caso = GetParam();
    // The expected board starts empty and gets the text just where the drawing has an x, so
    // comparing whole boards catches both missing cells and stray writes.
    Tablero esperado;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        if (caso.dibujo[FilaDe(k)][ColumnaDe(k)] == 'x') {
            esperado(FilaDe(k), ColumnaDe(k)) = caso.texto;
        }
    }
    Tablero tablero;
    // The ship is written without asking for a verdict first; the cases supply positions that fit.
    EscribirBarco(tablero, caso.flota, caso.barco);
    EXPECT_EQ(tablero, esperado);
}

// The blank before the digit depends on fleet and direction: player ships have it both ways,
// machine ships only when lying down. The machine's upright ship of 3 at (5, 0) puts "3" in (5,
// 0), (6, 0) and (7, 0), while its horizontal ship of 4 puts " 4" in row 9, columns 6 to 9. The
// invariant checks read a machine ship's direction from that blank, so the two must stay in step.
INSTANTIATE_TEST_SUITE_P(
    Casos, EscribirUnBarco,
    testing::Values(
        Escritura{"jugador_acostado",
                  J,
                  {3, 0, 7, true},
                  {".......xxx", "..........", "..........", "..........", "..........",
                   "..........", "..........", "..........", "..........", ".........."},
                  " 3"},
        Escritura{"jugador_parado_con_blanco",
                  J,
                  {2, 8, 9, false},
                  {"..........", "..........", "..........", "..........", "..........",
                   "..........", "..........", "..........", ".........x", ".........x"},
                  " 2"},
        Escritura{"maquina_acostado_en_la_fila_9",
                  M,
                  {4, 9, 6, true},
                  {"..........", "..........", "..........", "..........", "..........",
                   "..........", "..........", "..........", "..........", "......xxxx"},
                  " 4"},
        Escritura{"maquina_parado_sin_blanco",
                  M,
                  {3, 5, 0, false},
                  {"..........", "..........", "..........", "..........", "..........",
                   "x.........", "x.........", "x.........", "..........", ".........."},
                  "3"},
        Escritura{"maquina_de_1_parado_sin_blanco",
                  M,
                  {1, 4, 4, false},
                  {"..........", "..........", "..........", "..........", "....x.....",
                   "..........", "..........", "..........", "..........", ".........."},
                  "1"}),
    [](const testing::TestParamInfo<Escritura>& info) { return std::string(info.param.nombre); });

TEST(ReglaColocacion, UnBarcoParadoDeLaMaquinaTambienBloquea) {
    // La computadora escribe sus barcos parados sin blanco: siguen siendo barcos.
    Tablero tablero;
    tablero(4, 4) = "3";
    // The ring of a single cell at (3, 5) spans rows 2 to 4 and columns 4 to 6, so it reaches the
    // ship at (4, 4) by a corner.
    EXPECT_FALSE(LibreHorizontal(tablero, 1, 3, 5));
    // Cells (5, 3) and (6, 3) are free, but the ring starts one row above and one column to each
    // side, which takes in (4, 4).
    EXPECT_FALSE(LibreVertical(tablero, 2, 5, 3));
    // Starting at row 6 puts the top of the ring at row 5, one below the ship, so the space counts
    // as free.
    EXPECT_TRUE(LibreVertical(tablero, 2, 6, 4));
}

// The DeathTest suffix makes googletest run this suite before the ordinary ones, because death
// tests launch a child process.
TEST(TableroDeathTest, UnIndiceFueraDelBordeEsUnErrorDeProgramacion) {
    Tablero tablero;
    // Indices from -1 to 10 are valid: the margin of one cell around the grid lets ring checks at
    // the edges read empty cells without special handling.
    EXPECT_NO_FATAL_FAILURE((void)tablero(-1, 10));
    // The statement must end the child process and print text matching this pattern, so rewording
    // the assertion message breaks the test.
    EXPECT_DEATH((void)tablero(11, 0), "falla la condición");
    EXPECT_DEATH((void)tablero(0, -2), "falla la condición");
}

} // namespace
} // namespace zefrona
