#pragma once

#include "RotuloPulsable.h"
#include "game/VistaJuego.h"

class QPaintEvent;

namespace zefrona::ui::ventana {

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
