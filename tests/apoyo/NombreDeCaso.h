#pragma once

// Nombres para los casos de una prueba con parámetros, como los lista ctest: lo que el caso es
// ("celdas_75_85"), no su número ni los bytes de su estructura.
#include <string>
#include <vector>

namespace zefrona::prueba {

// Unas celdas o tamaños, uno tras otro: "75_85".
inline std::string NombreDeNumeros(const std::vector<int>& numeros) {
    std::string nombre;
    for (int numero : numeros) {
        nombre += (nombre.empty() ? "" : "_") + std::to_string(numero);
    }
    return nombre.empty() ? "ninguno" : nombre;
}

} // namespace zefrona::prueba
