#pragma once

// Muchas corridas de la ventana al azar, una por semilla. Si alguna rompe una regla, la encoge
// y la deja escrita como una prueba lista para RegresionesVentana_test.cpp.
#include "CorridaVentana.h"
#include "GeneradorVentana.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zefrona::robustez::ventana {

struct HallazgoVentana {
    std::uint64_t semilla = 0;
    Falla falla;
    std::size_t largoOriginal = 0;
    Secuencia minima;

    std::string Texto() const;
};

struct PlanVentana {
    std::uint64_t primeraSemilla = 1;
    std::uint64_t semillas = 1;
    std::size_t eventosPorSemilla = 500; // de arriba
    PesosVentana pesos{.salir = 0.002};
};

struct InformeVentana {
    CuentasVentana cuentas;
    std::optional<HallazgoVentana> hallazgo;
};

// Cada intento del encogimiento abre una ventana nueva: se cuentan menos que en la partida.
HallazgoVentana HallazgoEncogido(std::uint64_t semilla, const Falla& falla,
                                 const Secuencia& anotados, std::size_t intentos = 3000);

// Para en la primera semilla que falla.
InformeVentana Explorar(const PlanVentana& plan);

} // namespace zefrona::robustez::ventana
