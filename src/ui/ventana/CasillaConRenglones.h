#pragma once

#include <QCheckBox>

class QPaintEvent;

namespace zefrona::ui::ventana {

// Una casilla de verificación cuyo texto pasa a un segundo renglón cuando no cabe en su ancho,
// como "Ver tamaño de los barcos tocados" en sus 145 píxeles.
class CasillaConRenglones final : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

} // namespace zefrona::ui::ventana
