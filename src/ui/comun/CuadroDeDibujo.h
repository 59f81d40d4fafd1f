#pragma once

class QLabel;
class QPixmap;
class QPoint;

namespace zefrona::ui {

// Un cuadro de dibujo con el borde hundido de siempre, de dos píxeles; el dibujo arriba a la
// izquierda, recortado si no cabe.
void ConBordeDeDibujo(QLabel& cuadro);

// El cuadro en su lugar, del tamaño de su dibujo más el borde.
void DelTamanoDelDibujo(QLabel& cuadro, const QPixmap& dibujo, QPoint lugar);

} // namespace zefrona::ui
