#include "Celda.h"

#include "Colores.h"
#include "ui/comun/LadoLegible.h"
#include "ui/comun/PaletaClara.h"
#include "ui/comun/SeguirAlTema.h"

#include <QApplication>
#include <QPainter>

namespace zefrona::ui::ventana {

Celda::Celda(QWidget* padre) : RotuloPulsable(padre) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setIndent(1);
    setForegroundRole(QPalette::ButtonText);
    SeguirAlTema(*this, [this](QWidget&) { PonerTinta(); });
}

void Celda::PonerFondo(zefrona::Fondo fondo) {
    if (fondo_ != fondo) {
        fondo_ = fondo;
        PonerTinta();
        update();
    }
}

// Sobre el rojo y el azul de los tiros, que el juego fija, un texto claro de un tema oscuro se
// leería peor que el negro del tema claro sobre el rojo; sobre los colores del sistema, el
// texto es el del tema.
void Celda::PonerTinta() {
    if (fondo_ != zefrona::Fondo::Rojo && fondo_ != zefrona::Fondo::Azul) {
        if (testAttribute(Qt::WA_SetPalette)) {
            setPalette(QPalette());
        }
        return;
    }
    const QColor tinta = LadoLegible(ColorDeFondo(fondo_, palette()),
                                     QApplication::palette().color(QPalette::ButtonText),
                                     PaletaClara().color(QPalette::ButtonText));
    if (!testAttribute(Qt::WA_SetPalette) || palette().color(QPalette::ButtonText) != tinta) {
        QPalette paleta;
        paleta.setColor(QPalette::ButtonText, tinta);
        setPalette(paleta);
    }
}

void Celda::paintEvent(QPaintEvent* evento) {
    {
        QPainter pintor(this);
        pintor.fillRect(rect(), ColorDeFondo(fondo_, palette()));
    }
    QLabel::paintEvent(evento);
}

} // namespace zefrona::ui::ventana
