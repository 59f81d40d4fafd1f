#pragma once

// Hasta dónde llegó una corrida de la ventana: las celdas donde estuvo el cursor del teclado, los
// bordes contra los que chocó, cada clase de caja que se abrió, quién ganó y cuántas veces se
// vieron los barcos escondidos con los trucos. Lo escriben la corrida corta y el fuzzer.
#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <string>

namespace zefrona::robustez::ventana {

struct Alcance {
    std::array<std::bitset<100>, 2> celdas; // 0 la rejilla de la computadora, 1 la del jugador
    std::bitset<8> bordes; // rejilla * 4 + lado (arriba, abajo, izquierda, derecha)
    std::map<std::string, std::uint64_t> cajas; // por clase, título e ícono
    std::uint64_t ganadasPorElJugador = 0;
    std::uint64_t ganadasPorLaMaquina = 0;
    std::uint64_t trucos = 0; // veces que aparecieron los barcos escondidos

    Alcance& operator+=(const Alcance& otro);
    // La tabla, una línea por cosa.
    std::string Tabla() const;
};

} // namespace zefrona::robustez::ventana
