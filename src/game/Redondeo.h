#pragma once

namespace zefrona {

// El entero más cercano a x; una mitad exacta va al vecino par (0,5 → 0, 1,5 → 2, 2,5 → 2).
// Todos los enteros al azar del juego salen de aquí: por eso los dos extremos de cada rango
// aparecen la mitad de veces que los valores interiores.
int MasCercano(double x);

} // namespace zefrona
