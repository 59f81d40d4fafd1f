#pragma once

#include <QColor>

namespace zefrona::ui {

// El lado de un par que el juego no fija, frente al color que sí fija: el del tema mientras se
// lea al menos tan bien como el del tema claro; si no, el del tema claro. Así un tema oscuro no
// deja peor un texto rojo sobre gris, blanco sobre azul o negro sobre el fondo de un cuadro.
QColor LadoLegible(const QColor& fijo, const QColor& delTema, const QColor& delTemaClaro);

// Un relleno con una marca encima, como la cajita de una casilla con su tilde.
struct ParDeColores {
    QColor relleno;
    QColor marca;
};

// Un par que el tema da entero y que se dibuja sobre un color que el juego fija, como la cajita
// de una casilla sobre el azul: el par del tema mientras el relleno se distinga del color fijo y
// la marca del relleno al menos tanto como con el tema claro; si no, el par del tema claro
// entero, que se ve como siempre. Mezclar un lado de cada uno podría dejar la marca invisible.
ParDeColores ParLegible(const QColor& fijo, const ParDeColores& delTema,
                        const ParDeColores& delTemaClaro);

} // namespace zefrona::ui
