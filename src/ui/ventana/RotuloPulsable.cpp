#include "RotuloPulsable.h"

#include <QMouseEvent>

namespace zefrona::ui::ventana {

RotuloPulsable::RotuloPulsable(QWidget* padre) : QLabel(padre) {
    setTextFormat(Qt::PlainText);
}

void RotuloPulsable::mousePressEvent(QMouseEvent* evento) {
    apretado_ = evento->button() == Qt::LeftButton;
    QLabel::mousePressEvent(evento);
}

void RotuloPulsable::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clic = apretado_ && evento->button() == Qt::LeftButton &&
                      rect().contains(evento->position().toPoint());
    apretado_ = false;
    QLabel::mouseReleaseEvent(evento);
    if (clic) {
        emit pulsado();
    }
}

void RotuloPulsable::mouseDoubleClickEvent(QMouseEvent* evento) {
    // Qt trata el doble clic como otra pulsación; aquí la anula, llegue o no antes una pulsación
    // simple, así el botón que se suelta después no hace un segundo clic.
    apretado_ = false;
    evento->accept();
}

} // namespace zefrona::ui::ventana
