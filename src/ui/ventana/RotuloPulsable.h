#pragma once

#include <QLabel>

class QMouseEvent;
class QWidget;

namespace zefrona::ui::ventana {

// Un rótulo que avisa cuando se hace clic en él: el botón izquierdo baja y sube sobre el
// rótulo. Arrastrar fuera antes de soltar no cuenta como clic, y un doble clic es un solo clic:
// la segunda pulsación no cuenta.
class RotuloPulsable : public QLabel {
    Q_OBJECT

public:
    explicit RotuloPulsable(QWidget* padre = nullptr);

signals:
    void pulsado();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;

private:
    bool apretado_ = false;
};

} // namespace zefrona::ui::ventana
