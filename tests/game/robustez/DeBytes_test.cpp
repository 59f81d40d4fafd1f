#include "DeBytes.h"
#include "PruebaDeBytes.h"

#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace zefrona::robustez {
namespace {

using enum Tipo;
using prueba::Bytes;
using prueba::Nivel1;

// Las casillas de la tabla de tipos donde empieza cada uno de los que se prueban.
constexpr std::uint8_t CasillaTic2 = 0;
constexpr std::uint8_t CasillaClicJugador = 16;
constexpr std::uint8_t CasillaClicMaquina = 26;
constexpr std::uint8_t CasillaClicOpcion = 38;
constexpr std::uint8_t CasillaNuevaPartida = 49;
constexpr std::uint8_t CasillaSalir = 63;

// Cada par de bytes da un evento: el tipo y el nivel del primero, el dato del segundo. Un byte
// suelto al final no alcanza para un evento.
TEST(DeBytes, CadaParDeBytesEsUnEvento) {
    const std::vector<prueba::CasoDeBytes<Secuencia>> casos{
        {"una celda tal cual", {5, 0, CasillaClicJugador, 37}, {{ClicJugador, 37}}},
        {"desde 100 la celda donde el barco de 1 entra",
         {5, 0, CasillaClicJugador, 100},
         {{ClicJugador, 0}}},
        {"la opción da la vuelta de 1 a 5", {5, 0, CasillaClicOpcion, 7}, {{ClicOpcion, 3}}},
        {"un anidado detrás de su evento",
         {5, 0, CasillaNuevaPartida, 0, CasillaClicJugador | Nivel1, 12},
         {{NuevaPartida}, {ClicJugador, 12, 1}}},
        {"salir solo con el segundo byte bajo 4",
         {5, 0, CasillaSalir, 4, CasillaSalir, 3},
         {{Tic2}, {Salir}}},
        {"un byte suelto no cuenta", {5, 0, CasillaTic2, 0, CasillaClicMaquina}, {{Tic2}}},
        {"sin semilla no hay eventos", {5}, {}},
    };
    prueba::ComprobarEventos(casos, CorrerBytes);
    EXPECT_EQ(CorrerBytes(Bytes{1, 2}).semilla, 0x0201U);
}

// Las semillas del fuzzer no rompen ninguna regla y llegan adonde dicen sus nombres: así una
// semilla que se rompe o deja de llegar lejos se ve aquí, sin clang.
TEST(DeBytes, LasSemillasDelFuzzerLleganLejosSinRomperNada) {
    struct Caso {
        const char* archivo;
        std::uint64_t ganadas;
        std::uint64_t ganadasPorLaMaquina;
        bool anidados;
        bool salio;
    };
    const std::vector<Caso> casos{
        {"jugador-gana", 1, 0, false, false},
        {"computadora-gana", 1, 1, false, false},
        {"anidados", 0, 0, true, false},
        {"trucos-y-salida", 0, 0, true, true},
    };
    const std::filesystem::path carpeta = ZEFRONA_SEMILLAS_FUZZ;
    EXPECT_GE(prueba::ComprobarSemillas(carpeta, CorrerBytes), casos.size());
    for (const Caso& caso : casos) {
        const CorridaDeBytes corrida = CorrerBytes(prueba::LeerBytes(carpeta / caso.archivo));
        EXPECT_EQ(corrida.cuentas.ganadas, caso.ganadas) << caso.archivo;
        EXPECT_EQ(corrida.cuentas.ganadasPorLaMaquina, caso.ganadasPorLaMaquina) << caso.archivo;
        EXPECT_EQ(corrida.cuentas.anidados > 0, caso.anidados) << caso.archivo;
        EXPECT_EQ(corrida.salio, caso.salio) << caso.archivo;
    }
}

} // namespace
} // namespace zefrona::robustez
