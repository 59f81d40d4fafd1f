#pragma once

#include <string>
#include <string_view>

namespace zefrona {

// Cada rejilla de 10 × 10 numera sus celdas 0..99 de izquierda a derecha y de arriba abajo.
inline constexpr int LadoRejilla = 10;
inline constexpr int CeldasPorRejilla = LadoRejilla * LadoRejilla;

constexpr int FilaDe(int celda) {
    return celda / LadoRejilla;
}
constexpr int ColumnaDe(int celda) {
    return celda % LadoRejilla;
}
constexpr int NumeroDeCelda(int fila, int columna) {
    return fila * LadoRejilla + columna;
}
constexpr bool EnRejilla(int fila, int columna) {
    return fila >= 0 && fila < LadoRejilla && columna >= 0 && columna < LadoRejilla;
}

// El número con que empieza el texto de una celda, saltando los blancos iniciales: " 4" y "4"
// valen 4; un texto sin cifras al principio ("H 4", ".", "") vale 0.
int ValorDeTexto(std::string_view texto);

// Texto de una celda de barco: la cifra del tamaño, con o sin un blanco delante.
std::string TextoDeBarco(int tamano, bool conBlanco);

} // namespace zefrona
