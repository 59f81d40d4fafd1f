#include "DeBytes.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

namespace zefrona::robustez {
namespace {

using enum Tipo;
using Bytes = std::vector<std::uint8_t>;

// Las casillas de la tabla de tipos donde empieza cada uno de los que se prueban.
constexpr std::uint8_t CasillaTic2 = 0;
constexpr std::uint8_t CasillaClicJugador = 16;
constexpr std::uint8_t CasillaClicMaquina = 26;
constexpr std::uint8_t CasillaClicOpcion = 38;
constexpr std::uint8_t CasillaNuevaPartida = 49;
constexpr std::uint8_t CasillaSalir = 63;
constexpr std::uint8_t Nivel1 = 1 << 6;

// Cada par de bytes da un evento: el tipo y el nivel del primero, el dato del segundo. Un byte
// suelto al final no alcanza para un evento.
TEST(DeBytes, CadaParDeBytesEsUnEvento) {
    struct Caso {
        const char* que;
        Bytes bytes;
        Secuencia esperada;
    };
    const std::vector<Caso> casos{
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
    for (const Caso& caso : casos) {
        const CorridaDeBytes corrida = CorrerBytes(caso.bytes);
        EXPECT_FALSE(corrida.falla) << caso.que << ": " << Describir(corrida.falla);
        EXPECT_EQ(corrida.anotados, caso.esperada)
            << caso.que << ": " << ComoCodigo(corrida.anotados);
    }
    EXPECT_EQ(CorrerBytes(Bytes{1, 2}).semilla, 0x0201U);
}

Bytes Leer(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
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
    std::size_t archivos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
        const CorridaDeBytes corrida = CorrerBytes(Leer(entrada.path()));
        EXPECT_FALSE(corrida.falla) << entrada.path() << ": " << Describir(corrida.falla);
        ++archivos;
    }
    EXPECT_GE(archivos, casos.size());
    for (const Caso& caso : casos) {
        const CorridaDeBytes corrida = CorrerBytes(Leer(carpeta / caso.archivo));
        EXPECT_EQ(corrida.cuentas.ganadas, caso.ganadas) << caso.archivo;
        EXPECT_EQ(corrida.cuentas.ganadasPorLaMaquina, caso.ganadasPorLaMaquina) << caso.archivo;
        EXPECT_EQ(corrida.cuentas.anidados > 0, caso.anidados) << caso.archivo;
        EXPECT_EQ(corrida.salio, caso.salio) << caso.archivo;
    }
}

} // namespace
} // namespace zefrona::robustez
