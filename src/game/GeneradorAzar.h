#pragma once

#include "FuenteAzar.h"

#include <cstdint>
#include <random>

namespace zefrona {

// El generador del programa: un Mersenne Twister de la biblioteca estándar.
class GeneradorAzar final : public FuenteAzar {
public:
    explicit GeneradorAzar(std::uint64_t semilla = 0) : motor_(semilla) {}

    double Siguiente() override;
    void Sembrar(double segundosDesdeMedianoche) override;

private:
    std::mt19937_64 motor_;
};

// Segundos transcurridos desde la medianoche local, con su fracción.
double SegundosDesdeMedianoche();

} // namespace zefrona
