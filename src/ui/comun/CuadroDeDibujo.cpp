/*
 * Frames picture labels and sizes them around their image.
 */
#include "CuadroDeDibujo.h"

#include <QLabel>
#include <QPixmap>

namespace zefrona::ui {

void ConBordeDeDibujo(QLabel& cuadro) {
    cuadro.setFrameStyle(QFrame::Panel | QFrame::Sunken);
    cuadro.setLineWidth(2);
    cuadro.setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void DelTamanoDelDibujo(QLabel& cuadro, const QPixmap& dibujo, QPoint lugar) {
    ConBordeDeDibujo(cuadro);
    cuadro.setPixmap(dibujo);
    // Read after the border is set: a width of 2 gives 4, so a 100x50 picture needs a 104x54
    // label.
    const int borde = 2 * cuadro.frameWidth();
    cuadro.setGeometry(QRect(lugar, dibujo.deviceIndependentSize().toSize() + QSize(borde, borde)));
}

} // namespace zefrona::ui
