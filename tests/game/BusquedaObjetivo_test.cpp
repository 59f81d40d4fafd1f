/*
 * Checks BuscarObjetivo, which picks the cell for the computer's next shot from the game state,
 * the checkbox values, a random source and a callback asked during the search. ConHistorial and
 * CazandoEn build the states, from a clean board to one with no free cell. Frequency tests run
 * seeded generators through a chi-square limit, while the others force one known outcome with
 * scripted draws or a nearly full history. The result is an optional, empty when no cell is left
 * or when the callback returns false.
 */
#include "Dobles.h"
#include "Estadistica.h"
#include "game/BusquedaObjetivo.h"
#include "game/Celdas.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zefrona {
namespace {

using prueba::CasillasFijas;
using prueba::ChiCuadrado;

// Returning true tells the search to go on; the last test passes a callback that returns false and
// gets no shot.
const BombearYSeguir SinEventos = [] { return true; };

// Un estado de prueba con un historial dado; cada tiro va en la casilla siguiente a la 0.
EstadoJuego ConHistorial(const std::vector<int>& celdas) {
    // Slot 0 keeps its default content. The tests below count on (0, 0) being treated as already
    // fired, although no shot there is noted.
    EstadoJuego estado;
    for (std::size_t i = 0; i < celdas.size(); ++i) {
        estado.HistorialTiros.Anotar(i + 1, Tiro{static_cast<std::uint8_t>(FilaDe(celdas[i])),
                                                 static_cast<std::uint8_t>(ColumnaDe(celdas[i]))});
    }
    return estado;
}

// Both ends are included, so Celdas(1, 99, ...) with an always-true filter gives 99 cells. The
// filter is a plain function pointer, so a lambda passed here can't capture.
std::vector<int> Celdas(int desde, int hasta, bool (*incluir)(int fila, int columna)) {
    std::vector<int> celdas;
    for (int k = desde; k <= hasta; ++k) {
        if (incluir(FilaDe(k), ColumnaDe(k))) {
            celdas.push_back(k);
        }
    }
    return celdas;
}

// La computadora caza alrededor de su último acierto en (fila, columna).
EstadoJuego CazandoEn(int fila, int columna, EstadoJuego estado = {}) {
    // The state arrives by value, so a history built by ConHistorial can be combined with the
    // hunting fields in one expression.
    estado.Cazando = true;
    estado.UltimaFila = static_cast<std::int16_t>(fila);
    estado.UltimaColumna = static_cast<std::int16_t>(columna);
    return estado;
}

// The hunting tests turn dificultadAlta on; the tests of the plain random draw keep the default
// value.
CasillasFijas Dificil() {
    CasillasFijas casillas;
    casillas.dificultadAlta = true;
    return casillas;
}

// The 64 cells of rows and columns 1 to 8; the other 36 form the border ring.
bool Interior(int fila, int columna) {
    return fila >= 1 && fila <= 8 && columna >= 1 && columna <= 8;
}

// The expected weights are those of rounding a uniform value between 1 and 8: the ends 1 and 8
// catch half a unit out of 7 (1/14), the numbers between them a whole unit (1/7).
TEST(BusquedaObjetivo, ElAzarCubreElBloqueInteriorConSusPesos) {
    GeneradorAzar azar(31);
    CasillasFijas casillas;
    // The state is const and no shot gets noted in it, so the 98000 calls are draws under the same
    // conditions.
    const EstadoJuego estado;
    std::vector<int> cuentas(CeldasPorRejilla);
    constexpr int Tiros = 98000;
    for (int i = 0; i < Tiros; ++i) {
        const auto tiro = BuscarObjetivo(estado, casillas, azar, SinEventos);
        ASSERT_TRUE(tiro);
        ++cuentas[NumeroDeCelda(tiro->Fila, tiro->Columna)];
    }
    std::vector<int> interiores;
    std::vector<double> pesos;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        const int f = FilaDe(k);
        const int c = ColumnaDe(k);
        if (!Interior(f, c)) {
            EXPECT_EQ(cuentas[k], 0) << "celda " << k << " fuera del bloque";
            continue;
        }
        // Filas y columnas 1 y 8 salen con 1/14, las de 2 a 7 con 1/7.
        const double pf = (f == 1 || f == 8) ? 1.0 / 14 : 1.0 / 7;
        const double pc = (c == 1 || c == 8) ? 1.0 / 14 : 1.0 / 7;
        // Counts and weights must be pushed together to keep their positions matched. Cell 11 has
        // weight 1/196 and expects 500 shots, cell 12 has 1/98 and expects 1000, cell 22 has 1/49
        // and expects 2000.
        interiores.push_back(cuentas[k]);
        pesos.push_back(pf * pc);
    }
    EXPECT_EQ(cuentas[0], 0) << "nunca tira a (0, 0)";
    // 63 grados de libertad, valor crítico al 0,1 %: 103,4.
    EXPECT_LT(ChiCuadrado(interiores, pesos), 103.4);
}

// Each axis moves -1, 0 or +1 with weights 1/4, 1/2 and 1/4. Their products give 1/16 to a
// diagonal, 1/8 to a side and 1/4 to the centre, so 64000 shots expect 4000, 8000 and 16000.
TEST(BusquedaObjetivo, LaCazaPesaElCentroLosLadosYLasDiagonales) {
    GeneradorAzar azar(32);
    const CasillasFijas casillas = Dificil();
    const EstadoJuego estado = CazandoEn(5, 5);
    std::vector<int> cuentas(9);
    for (int i = 0; i < 64000; ++i) {
        const auto tiro = BuscarObjetivo(estado, casillas, azar, SinEventos);
        ASSERT_TRUE(tiro);
        // Subtracting 4 maps rows and columns 4 to 6 onto 0 to 2, so the centre (5, 5) lands in
        // slot 1 * 3 + 1 = 4.
        const int df = tiro->Fila - 4;
        const int dc = tiro->Columna - 4;
        // Must stay fatal: a shot outside the window would index past the nine counters on the
        // next line.
        ASSERT_TRUE(df >= 0 && df <= 2 && dc >= 0 && dc <= 2);
        ++cuentas[df * 3 + dc];
    }
    const double d = 1.0 / 16;
    const double l = 1.0 / 8;
    // 8 grados de libertad, valor crítico al 0,1 %: 26,12.
    EXPECT_LT(ChiCuadrado(cuentas, {d, l, d, l, 0.25, l, d, l, d}), 26.12);
}

// The two draws pull in opposite directions, so the order shows in the result: drawing the column
// first would give (6, 4) instead of (4, 6).
TEST(BusquedaObjetivo, LaCazaSorteaPrimeroLaFilaYDespuesLaColumna) {
    prueba::AzarConGuion azar;
    azar.guion = {0.1, 0.9}; // la fila un paso arriba del centro, la columna uno a la derecha
    const CasillasFijas casillas = Dificil();
    const EstadoJuego estado = CazandoEn(5, 5);
    EXPECT_EQ(BuscarObjetivo(estado, casillas, azar, SinEventos), (Tiro{4, 6}));
}

// Around (0, 9) only (0, 8), (1, 8) and (1, 9) are both on the grid and free. With the window
// weights that is 1/8 + 1/16 + 1/8 = 5/16 of the draws, about 3.2 draws per shot, which leaves
// room above the limit of two callbacks per shot.
TEST(BusquedaObjetivo, LaCazaEnUnaEsquinaNuncaSaleDeLaRejilla) {
    GeneradorAzar azar(33);
    const CasillasFijas casillas = Dificil();
    const EstadoJuego estado = CazandoEn(0, 9, ConHistorial({9}));
    int redibujos = 0;
    for (int i = 0; i < 2000; ++i) {
        // The incremented counter is at least 1, so it converts to true and the search goes on.
        const auto tiro = BuscarObjetivo(estado, casillas, azar, [&] { return ++redibujos; });
        ASSERT_TRUE(tiro);
        EXPECT_TRUE(tiro->Fila <= 1 && tiro->Columna >= 8)
            << int(tiro->Fila) << ',' << int(tiro->Columna);
    }
    EXPECT_GT(redibujos, 2 * 2000) << "los sorteos fuera de la rejilla se repiten, cola incluida";
}

// Sin estas salidas la búsqueda daría vueltas para siempre.
TEST(BusquedaObjetivo, UnaVentanaDeCazaAgotadaPasaAlAzar) {
    GeneradorAzar azar(34);
    const CasillasFijas casillas = Dificil();
    // These nine cells are the whole window around (5, 5), so no hunting draw can succeed and the
    // shot has to come from the interior block.
    const EstadoJuego estado = CazandoEn(5, 5, ConHistorial({44, 45, 46, 54, 55, 56, 64, 65, 66}));
    const auto tiro = BuscarObjetivo(estado, casillas, azar, SinEventos);
    ASSERT_TRUE(tiro);
    EXPECT_TRUE(Interior(tiro->Fila, tiro->Columna));
    EXPECT_FALSE(estado.HistorialTiros.Contiene(tiro->Fila, tiro->Columna));
}

// Mientras quede una celda del bloque interior sin disparar, en cualquiera de sus filas o
// columnas, bordes del bloque incluidos, el azar sigue en el bloque hasta dar con ella.
class UnaCeldaLibreEnElInterior : public testing::TestWithParam<int> {};

// The block's corners are the hardest cases: by the weights above, cell 11 comes up once in 196
// draws, so a search that gave up early would show here.
TEST_P(UnaCeldaLibreEnElInterior, ElAzarLaBuscaSinPasarAlBorde) {
    const int libre = GetParam();
    std::vector<int> disparadas = Celdas(0, 99, Interior);
    std::erase(disparadas, libre);
    const EstadoJuego estado = ConHistorial(disparadas);
    GeneradorAzar azar(38);
    CasillasFijas casillas;
    // The shot found is not noted, so the 40 calls face the same single free cell.
    for (int i = 0; i < 40; ++i) {
        const auto tiro = BuscarObjetivo(estado, casillas, azar, SinEventos);
        ASSERT_TRUE(tiro);
        EXPECT_EQ(NumeroDeCelda(tiro->Fila, tiro->Columna), libre)
            << int(tiro->Fila) << ',' << int(tiro->Columna);
    }
}

// Las cuatro esquinas del bloque, una celda de cada uno de sus lados y una de adentro.
INSTANTIATE_TEST_SUITE_P(Casos, UnaCeldaLibreEnElInterior,
                         testing::Values(11, 18, 81, 88, 15, 84, 41, 58, 45));

// With the 64 interior cells fired and (0, 0) counted as fired, 35 border cells remain. 3600 shots
// give each about 103.
TEST(BusquedaObjetivo, ConElInteriorAgotadoTiraAUnaCeldaLibreDelBorde) {
    GeneradorAzar azar(35);
    CasillasFijas casillas;
    EstadoJuego estado = ConHistorial(Celdas(0, 99, Interior));
    std::vector<int> vistas(CeldasPorRejilla);
    for (int i = 0; i < 3600; ++i) {
        const auto tiro = BuscarObjetivo(estado, casillas, azar, SinEventos);
        ASSERT_TRUE(tiro);
        ++vistas[NumeroDeCelda(tiro->Fila, tiro->Columna)];
    }
    std::vector<int> borde;
    // Starts at 1 because cell 0 is checked apart; counting it as free would add a category that
    // stays at zero and spoil the chi-square.
    for (int k = 1; k < CeldasPorRejilla; ++k) {
        if (Interior(FilaDe(k), ColumnaDe(k))) {
            EXPECT_EQ(vistas[k], 0);
        } else {
            borde.push_back(vistas[k]);
        }
    }
    EXPECT_EQ(vistas[0], 0) << "(0, 0) sigue contando como disparada";
    // Las 35 celdas libres del borde, por igual: 34 grados de libertad, crítico 65,2.
    EXPECT_LT(ChiCuadrado(borde, std::vector<double>(borde.size(), 1.0 / borde.size())), 65.2);
}

// Cells 1 to 99 are noted and (0, 0) counts as fired. The state is also hunting, so the window,
// the interior and the border all have to be ruled out before the search ends empty.
TEST(BusquedaObjetivo, SinCeldasLibresNoHayTiro) {
    GeneradorAzar azar(36);
    const CasillasFijas casillas = Dificil();
    const EstadoJuego estado =
        CazandoEn(9, 9, ConHistorial(Celdas(1, 99, [](int, int) { return true; })));
    EXPECT_FALSE(BuscarObjetivo(estado, casillas, azar, SinEventos));
}

// The board is free, so the first draw would already be valid. An empty result therefore shows
// that the callback is asked before a shot is handed back.
TEST(BusquedaObjetivo, LaBombaPuedeAbandonarLaBusqueda) {
    GeneradorAzar azar(37);
    CasillasFijas casillas;
    const EstadoJuego estado;
    EXPECT_FALSE(BuscarObjetivo(estado, casillas, azar, [] { return false; }));
}

} // namespace
} // namespace zefrona
