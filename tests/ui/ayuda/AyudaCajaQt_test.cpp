// La serie de cajas con QMessageBox de verdad: cerrar una caja con Escape, con Enter o con el
// botón de cierre solo pasa a la siguiente.
#include "ui/ayuda/Ayuda.h"
#include "ui/comun/CajaQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

struct CajaVista {
    QString titulo;
    QMessageBox::Icon icono;
    int botones;
};

enum class Cierre { Escape, Enter, BotonDeCierre };

// Cierra cada caja modal que aparece, de la manera que toque por turno, y anota lo que mostró.
class Cerrador : public QObject {
public:
    explicit Cerrador(QList<Cierre> maneras) : maneras_(std::move(maneras)) {
        connect(&sondeo_, &QTimer::timeout, this, &Cerrador::Sondear);
        sondeo_.start(10);
    }

    QList<CajaVista> vistas;

private:
    void Sondear() {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || caja == ultima_ || !caja->isVisible()) {
            return;
        }
        ultima_ = caja;
        vistas.append({caja->windowTitle(), caja->icon(), int(caja->buttons().size())});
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

} // namespace

class AyudaCajaQt : public QObject {
    Q_OBJECT

private slots:
    void LaHistoriaSigueHastaLaUltimaCaja() {
        Cerrador cerrador({Cierre::Escape, Cierre::BotonDeCierre, Cierre::Enter});
        zefrona::ui::CajaQt cajas(nullptr);

        zefrona::ui::MostrarEvolucion(cajas);

        QCOMPARE(cerrador.vistas.size(), 8);
        QCOMPARE(cerrador.vistas.first().titulo, QString("Versión Inicial 1.0 Fecha 20/07/03"));
        QCOMPARE(cerrador.vistas.last().titulo, QString("Visita mi página..."));
        const QList<QMessageBox::Icon> iconos{QMessageBox::Information, QMessageBox::Information,
                                              QMessageBox::Information, QMessageBox::NoIcon,
                                              QMessageBox::NoIcon,      QMessageBox::NoIcon,
                                              QMessageBox::NoIcon,      QMessageBox::Information};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(cerrador.vistas[i].icono, iconos[i]);
            QCOMPARE(cerrador.vistas[i].botones, 1);
        }
    }

    void cleanup() {
        // Ninguna caja queda abierta.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        }
    }
};

QTEST_MAIN(AyudaCajaQt)
#include "AyudaCajaQt_test.moc"
