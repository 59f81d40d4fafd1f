#pragma once

// Lo que comparten las pruebas de los dos decodificadores de bytes, el de la partida y el de la
// ventana: la tabla de tiras con los eventos que deben dar y el repaso de las semillas del fuzzer.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace zefrona::robustez::prueba {

using Bytes = std::vector<std::uint8_t>;

// El primer byte de un evento anidado un nivel.
constexpr std::uint8_t Nivel1 = 1 << 6;

template <class Secuencia> struct CasoDeBytes {
    const char* que;
    Bytes bytes;
    Secuencia esperada;
};

// Cada tira se juega sin romper nada y da justo los eventos esperados.
template <class Secuencia, class Correr>
void ComprobarEventos(const std::vector<CasoDeBytes<Secuencia>>& casos, Correr correr) {
    for (const CasoDeBytes<Secuencia>& caso : casos) {
        const auto corrida = correr(caso.bytes);
        EXPECT_FALSE(corrida.falla) << caso.que << ": " << Describir(corrida.falla);
        EXPECT_EQ(corrida.anotados, caso.esperada)
            << caso.que << ": " << ComoCodigo(corrida.anotados);
    }
}

inline Bytes LeerBytes(const std::filesystem::path& archivo) {
    std::ifstream entrada(archivo, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

// Ninguna semilla de la carpeta rompe una regla; responde cuántas hay.
template <class Correr>
std::size_t ComprobarSemillas(const std::filesystem::path& carpeta, Correr correr) {
    std::size_t archivos = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta)) {
        const auto corrida = correr(LeerBytes(entrada.path()));
        EXPECT_FALSE(corrida.falla) << entrada.path() << ": " << Describir(corrida.falla);
        ++archivos;
    }
    return archivos;
}

} // namespace zefrona::robustez::prueba
