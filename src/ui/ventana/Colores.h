#pragma once

#include "game/VistaJuego.h"

#include <QColor>

class QPalette;

namespace zefrona::ui::ventana {

// Los colores fijos de la ventana.
inline constexpr QRgb Azul = 0x0000ff;
inline constexpr QRgb Rojo = 0xff0000;

// El fondo de una celda. Cara de botón y barra de menús son colores del sistema: se leen de la
// paleta en el momento de dibujar.
QColor ColorDeFondo(zefrona::Fondo fondo, const QPalette& paleta);

// El color de la barra de menús del sistema.
QColor ColorDeMenu();

// La paleta del tema claro de siempre, con la que se eligieron los colores fijos de la ventana.
const QPalette& PaletaClara();

// Cuánto se distinguen dos colores, de 1 (iguales) a 21 (negro y blanco): el cociente de sus
// luminancias relativas más 0,05, como lo miden las pautas de accesibilidad WCAG.
double Contraste(const QColor& uno, const QColor& otro);

// El lado de un par que el juego no fija, frente al color que sí fija: el del tema mientras se
// lea al menos tan bien como el del tema claro; si no, el del tema claro. Así un tema oscuro no
// deja peor un texto rojo sobre gris o blanco sobre azul.
QColor LadoLegible(const QColor& fijo, const QColor& delTema, const QColor& delTemaClaro);

} // namespace zefrona::ui::ventana
