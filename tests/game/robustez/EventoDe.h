#pragma once

// Un evento de una corrida al azar, la de la partida o la de la ventana, sobre la tabla de tipos
// de cada una: el tipo, el dato que lleva (una celda, una opción, una tecla...) y el nivel de
// anidado. nivel 0 es un evento que llega con ningún manejador en marcha. Un evento de nivel
// n > 0 llega desde dentro de un manejador, en la primera bomba o caja que se abra a profundidad n
// o menos mientras él sigue primero en la cola; si no se abre ninguna, llega después, como uno
// más. Así la secuencia dice dónde cae cada evento y se repite igual.
#include <vector>

namespace zefrona::robustez {

template <class T> struct EventoDe {
    T tipo = T::Tic1;
    int dato = 0;
    int nivel = 0;

    bool operator==(const EventoDe&) const = default;
};

// Los tics son lo único que deja pasar un bombeo que pide solo temporizadores.
template <class T> constexpr bool EsTemporizador(T tipo) {
    return tipo == T::Tic1 || tipo == T::Tic2;
}

} // namespace zefrona::robustez
