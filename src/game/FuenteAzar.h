#pragma once

namespace zefrona {

// Números al azar uniformes en [0, 1). El juego la recibe de fuera para que cada partida pueda
// repetirse desde una semilla.
class FuenteAzar {
public:
    virtual ~FuenteAzar() = default;
    virtual double Siguiente() = 0;
    // La carga de la ventana siembra una sola vez con la hora del día.
    virtual void Sembrar(double segundosDesdeMedianoche) = 0;
};

} // namespace zefrona
