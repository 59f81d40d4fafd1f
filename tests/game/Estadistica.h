#pragma once

#include <cstddef>
#include <vector>

namespace zefrona::prueba {

// Estadístico chi cuadrado de unas cuentas frente a las probabilidades esperadas.
inline double ChiCuadrado(const std::vector<int>& cuentas,
                          const std::vector<double>& probabilidades) {
    double total = 0;
    for (int c : cuentas) {
        total += c;
    }
    double chi = 0;
    for (std::size_t i = 0; i < cuentas.size(); ++i) {
        const double esperado = total * probabilidades[i];
        chi += (cuentas[i] - esperado) * (cuentas[i] - esperado) / esperado;
    }
    return chi;
}

} // namespace zefrona::prueba
