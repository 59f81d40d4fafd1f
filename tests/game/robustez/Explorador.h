#pragma once

// Juega muchas corridas al azar, una por semilla. Si alguna rompe una regla, la encoge y la deja
// escrita como una prueba lista para pegar.
#include "Corrida.h"
#include "Generador.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zefrona::robustez {

struct Hallazgo {
    std::uint64_t semilla = 0;
    Falla falla;
    std::size_t largoOriginal = 0;
    Secuencia minima;

    // La regla, la semilla y la secuencia mínima como una prueba de Regresiones_test.cpp.
    std::string Texto() const;
};

struct Informe {
    Cuentas cuentas;
    Cuentas tirandoMal; // la parte de las semillas que tiran casi siempre a cualquier celda
    std::optional<Hallazgo> hallazgo;
};

struct Plan {
    std::uint64_t primeraSemilla = 1;
    std::uint64_t semillas = 1;
    std::size_t eventosPorSemilla = 1000; // de arriba
    Pesos pesos{.salir = 0.002};
};

// La falla de una corrida con su secuencia encogida a la más corta que la sigue mostrando.
Hallazgo HallazgoEncogido(std::uint64_t semilla, const Falla& falla, const Secuencia& anotados);

// Para en la primera semilla que falla.
Informe Explorar(const Plan& plan);

// Repite la secuencia con la semilla dada y responde cuántos eventos usó si rompe la regla dada.
std::optional<std::size_t> FallaTrasConLaRegla(std::uint64_t semilla, const Secuencia& secuencia,
                                               const std::string& regla);

} // namespace zefrona::robustez
