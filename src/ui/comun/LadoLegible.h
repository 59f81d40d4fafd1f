#pragma once

#include <QColor>

namespace zefrona::ui {

// El lado de un par que el juego no fija, frente al color que sí fija: el del tema mientras se
// lea al menos tan bien como el del tema claro; si no, el del tema claro. Así un tema oscuro no
// deja peor un texto rojo sobre gris, blanco sobre azul o negro sobre el fondo de un cuadro.
QColor LadoLegible(const QColor& fijo, const QColor& delTema, const QColor& delTemaClaro);

} // namespace zefrona::ui
