#include "CasillaConRenglones.h"

#include <QPalette>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zefrona::ui::ventana {

void CasillaConRenglones::paintEvent(QPaintEvent*) {
    QStylePainter pintor(this);
    QStyleOptionButton opcion;
    initStyleOption(&opcion);
    const QString texto = opcion.text;
    // El estilo dibuja la casilla sola; el texto va aparte, cortado en renglones.
    opcion.text.clear();
    pintor.drawControl(QStyle::CE_CheckBox, opcion);
    const QRect zona = style()->subElementRect(QStyle::SE_CheckBoxContents, &opcion, this);
    style()->drawItemText(&pintor, zona, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap,
                          opcion.palette, isEnabled(), texto, QPalette::WindowText);
}

} // namespace zefrona::ui::ventana
