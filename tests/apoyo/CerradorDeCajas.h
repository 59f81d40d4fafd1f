#pragma once

// Cierra cada caja modal de verdad que aparece, de la manera que toque por turno (Enter si no se
// dice), y anota lo que mostró y la caja misma. Sondea cada 10 ms, como haría una persona que
// espera a que la caja se vea.
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <utility>

namespace zefrona::prueba {

struct CajaVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    int botones = 0;
};

enum class Cierre { Escape, Enter, BotonDeCierre };

class CerradorDeCajas : public QObject {
public:
    explicit CerradorDeCajas(QList<Cierre> maneras = {Cierre::Enter})
        : maneras_(std::move(maneras)) {
        connect(&sondeo_, &QTimer::timeout, this, &CerradorDeCajas::Sondear);
        sondeo_.start(10);
    }

    QList<CajaVista> vistas;
    QList<QPointer<QMessageBox>> cajas;

private:
    void Sondear() {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || caja == ultima_ || !caja->isVisible()) {
            return;
        }
        ultima_ = caja;
        vistas.append(
            {caja->windowTitle(), caja->text(), caja->icon(), int(caja->buttons().size())});
        cajas.append(caja);
        switch (maneras_[(vistas.size() - 1) % maneras_.size()]) {
        case Cierre::Escape:
            QTest::keyClick(caja, Qt::Key_Escape);
            break;
        case Cierre::Enter:
            QTest::keyClick(caja, Qt::Key_Return);
            break;
        case Cierre::BotonDeCierre:
            caja->close();
            break;
        }
    }

    QList<Cierre> maneras_;
    QTimer sondeo_;
    QPointer<QMessageBox> ultima_;
};

} // namespace zefrona::prueba
