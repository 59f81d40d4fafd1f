#pragma once

#include <QRect>

class QWidget;

namespace zefrona::ui::lector {

// El lugar de un control para el lector de pantalla y la lupa que lo sigue: en píxeles de la
// pantalla. Qt da el lugar de un control en sus píxeles propios, que con QT_SCALE_FACTOR=2 son
// dos de la pantalla, y Qt (6.4 y 6.8) lo pasa así al árbol accesible de X11: la lupa miraba la
// mitad de la distancia desde el borde. Si un Qt lo corrige, la prueba de la lupa lo dirá. En X11
// cada píxel propio es devicePixelRatio de la pantalla, contados desde el borde de la pantalla en
// que está el control.
QRect EnLaPantalla(const QRect& propio, const QWidget& control);

// Si el lugar que Qt da al árbol accesible es el de sus píxeles propios: así en X11.
bool LugarEnPixelesPropios();

} // namespace zefrona::ui::lector
