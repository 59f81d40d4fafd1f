/*
 * Creates the cells, coordinate digits and frame lines as children of the client area, which owns
 * them; the returned arrays only point to them. Positions come from the twip geometry, converted
 * to pixels one box at a time.
 */
#include "Rejilla.h"

#include "Colores.h"
#include "Geometria.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <cstddef>

namespace zefrona::ui::ventana {

Rejilla CrearRejilla(QWidget& cliente, const char* nombre, int izquierdaEnTwips) {
    Rejilla rejilla{};
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        // Siblings created later are stacked above earlier ones, so the loop order decides which
        // cell draws the shared border.
        auto* celda = new Celda(&cliente);
        celda->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nombre)).arg(k));
        // For cell 37 with a left edge of 360, the box starts at 360 + 7 * 360 = 2880 across and
        // 3480 + 3 * 360 = 4560 down, in twips.
        celda->setGeometry(CajaDeCelda(izquierdaEnTwips, k).EnPixeles());
        rejilla[k] = celda;
    }
    return rejilla;
}

std::array<QLabel*, 4 * LadoRejilla> CrearCifras(QWidget& cliente) {
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPointSizeF(18);
    std::array<QLabel*, 4 * LadoRejilla> cifras{};
    for (int i = 0; i < static_cast<int>(cifras.size()); ++i) {
        auto* cifra = new QLabel(QString::number(i % LadoRejilla), &cliente);
        cifra->setObjectName(QStringLiteral("Label3_%1").arg(i));
        // Index 23 is digit 3 of the third strip: left 120, top 3480 + 3 * 360 = 4560, level with
        // row 3 of the grid.
        cifra->setGeometry(CajaDeCifra(i).EnPixeles());
        cifra->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        cifra->setFont(letra);
        QPalette paleta = cifra->palette();
        paleta.setColor(QPalette::Window, QColor(Azul));
        paleta.setColor(QPalette::WindowText, QColor(Rojo));
        cifra->setPalette(paleta);
        // Without this the label would not paint its own Window color.
        cifra->setAutoFillBackground(true);
        cifras[i] = cifra;
    }
    return cifras;
}

std::array<QFrame*, 4> CrearLineas(QWidget& cliente) {
    std::array<QFrame*, 4> lineas{};
    for (std::size_t i = 0; i < Lineas.size(); ++i) {
        // Un marco sin borde relleno del color de las líneas: un trazo de un píxel.
        auto* linea = new QFrame(&cliente);
        linea->setObjectName(QString::fromLatin1(Lineas[i].nombre));
        linea->setGeometry(Lineas[i].EnPixeles());
        linea->setBackgroundRole(QPalette::WindowText);
        linea->setAutoFillBackground(true);
        lineas[i] = linea;
    }
    return lineas;
}

} // namespace zefrona::ui::ventana
