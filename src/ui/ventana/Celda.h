#pragma once

#include "game/VistaJuego.h"

#include <QLabel>

class QMouseEvent;
class QPaintEvent;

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

// Una celda de una rejilla: un cuadro con borde de un píxel, su texto arriba a la izquierda y un
// fondo que puede ser un color del sistema o una marca de tiro. Los colores del sistema se
// buscan al dibujar, así siguen al tema del escritorio; sobre una marca, el texto del tema vale
// mientras se lea como el del tema claro.
class Celda final : public RotuloPulsable {
    Q_OBJECT

public:
    explicit Celda(QWidget* padre = nullptr);

    zefrona::Fondo Fondo() const { return fondo_; }
    void PonerFondo(zefrona::Fondo fondo);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    void PonerTinta();

    zefrona::Fondo fondo_ = zefrona::Fondo::CaraBoton;
};

} // namespace zefrona::ui::ventana
