#include "DeBytesVentana.h"
#include "robustez/PruebaDeBytes.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace zefrona::robustez::ventana {
namespace {

using enum Tipo;
using prueba::Bytes;
using prueba::Nivel1;

// Las casillas de la tabla de tipos donde empieza cada uno de los que se prueban.
constexpr std::uint8_t CasillaClicJugador = 0;
constexpr std::uint8_t CasillaClicMaquina = 7;
constexpr std::uint8_t CasillaTecla = 33;
constexpr std::uint8_t CasillaCaminar = 43;
constexpr std::uint8_t CasillaTic2 = 56;
constexpr std::uint8_t CasillaLlamar = 61;

// Cada par de bytes es un evento: tipo y nivel del primero, dato del segundo; desde 100 la
// celda la elige quien mira la partida. Un byte suelto al final no alcanza.
TEST(DeBytesVentana, CadaParDeBytesEsUnEvento) {
    const std::vector<prueba::CasoDeBytes<Secuencia>> casos{
        {"una celda tal cual", {5, 0, CasillaClicJugador, 37}, {{ClicJugador, 37}}},
        {"desde 100 la celda donde el barco de 1 entra",
         {5, 0, CasillaClicJugador, 100},
         {{ClicJugador, 0}}},
        {"una celda de la computadora tal cual",
         {5, 0, CasillaClicMaquina, 99},
         {{ClicMaquina, 99}}},
        {"un tic no lleva dato", {5, 0, CasillaTic2, 77}, {{Tic2}}},
        {"el cursor a una celda lejana y contra un borde",
         {5, 0, CasillaCaminar, 199, CasillaCaminar, 203},
         {{Caminar, 199}, {Caminar, 203}}},
        {"la ayuda anidada en la caja de una partida nueva",
         {5, 0, CasillaLlamar, 0, CasillaLlamar | Nivel1, 6, CasillaTecla | Nivel1, 17},
         {{Llamar, 0}, {Llamar, 6, 1}, {Tecla, 17, 1}}},
        {"un byte suelto no cuenta", {5, 0, CasillaTic2, 0, CasillaClicMaquina}, {{Tic2}}},
        {"sin semilla no hay eventos", {5}, {}},
    };
    prueba::ComprobarEventos(casos, CorrerBytes);
}

// Las semillas del fuzzer de la ventana no rompen nada y llegan adonde dicen sus nombres.
TEST(DeBytesVentana, LasSemillasDelFuzzerLleganLejosSinRomperNada) {
    struct Caso {
        const char* archivo;
        std::uint64_t ganadas;
        bool cajasAnidadas;
        std::uint64_t salidas;
    };
    const std::vector<Caso> casos{
        {"jugador-gana", 1, false, 1},  {"cajas-en-cajas", 0, true, 1},
        {"teclado-y-foco", 0, true, 1}, {"acerca-y-sistema", 0, true, 1},
        {"cursor-lejos", 0, false, 1},
    };
    const std::filesystem::path carpeta = ZEFRONA_SEMILLAS_FUZZ_VENTANA;
    EXPECT_GE(prueba::ComprobarSemillas(carpeta, CorrerBytes), casos.size());
    for (const Caso& caso : casos) {
        const CorridaDeBytes corrida = CorrerBytes(prueba::LeerBytes(carpeta / caso.archivo));
        EXPECT_EQ(corrida.cuentas.ganadas, caso.ganadas) << caso.archivo;
        EXPECT_EQ(corrida.cuentas.anidados > 0, caso.cajasAnidadas) << caso.archivo;
        EXPECT_EQ(corrida.cuentas.salidas, caso.salidas) << caso.archivo;
    }
    // La que lleva el cursor con el teclado choca con los ocho bordes y recorre las dos rejillas.
    const Alcance alcance =
        CorrerBytes(prueba::LeerBytes(carpeta / "cursor-lejos")).cuentas.alcance;
    EXPECT_EQ(alcance.bordes.count(), 8U);
    EXPECT_GE(alcance.celdas[0].count(), 20U);
    EXPECT_GE(alcance.celdas[1].count(), 20U);
}

} // namespace
} // namespace zefrona::robustez::ventana
