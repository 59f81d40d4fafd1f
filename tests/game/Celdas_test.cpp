/*
 * Tables of inputs and results for two small conversions: rounding a number to an integer and
 * reading the number in a cell's text.
 */
#include "game/Celdas.h"
#include "game/Redondeo.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace zefrona {
namespace {

// 2.5 gives 2 and 3.5 gives 4; rounding halves up would give 3 for the first.
TEST(MasCercano, LasMitadesVanAlPar) {
    const std::vector<std::pair<double, int>> casos{
        {0.0, 0}, {0.49, 0}, {0.5, 0}, {0.51, 1}, {1.5, 2},    {2.5, 2}, {3.5, 4},
        {6.5, 6}, {7.5, 8},  {8.5, 8}, {8.51, 9}, {8.9999, 9}, {1.0, 1}};
    for (const auto& [x, esperado] : casos) {
        EXPECT_EQ(MasCercano(x), esperado) << "x = " << x;
    }
}

// Reading stops at the first character that is no digit, so "H 3" gives 0 and not 3.
TEST(ValorDeTexto, SaltaLosBlancosYLeeLaCifra) {
    const std::vector<std::pair<std::string_view, int>> casos{
        {" 4", 4}, {"4", 4}, {"  5", 5}, {"", 0}, {".", 0}, {"H 3", 0}, {"X", 0}, {"12", 12}};
    for (const auto& [texto, esperado] : casos) {
        EXPECT_EQ(ValorDeTexto(texto), esperado) << "texto = '" << texto << "'";
    }
}

} // namespace
} // namespace zefrona
