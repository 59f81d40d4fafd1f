// La serie de cajas con QMessageBox de verdad: cerrar una caja con Escape, con Enter o con el
// botón de cierre solo pasa a la siguiente.
#include "AvisosSinPantalla.h"
#include "CerradorDeCajas.h"
#include "ui/ayuda/Ayuda.h"
#include "ui/comun/CajaQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>

using zefrona::prueba::CerradorDeCajas;
using zefrona::prueba::Cierre;

class AyudaCajaQt : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the first test.
    void initTestCase() { zefrona::prueba::CallarAvisosSinPantalla(); }

    void LaHistoriaSigueHastaLaUltimaCaja() {
        // Three ways of closing are given for a run of eight boxes, so the run has to get past
        // each kind of close.
        CerradorDeCajas cerrador({Cierre::Escape, Cierre::BotonDeCierre, Cierre::Enter});
        zefrona::ui::CajaQt cajas(nullptr);

        // The closer must already exist here, because the boxes open and close inside this call.
        zefrona::ui::MostrarEvolucion(cajas);

        // QCOMPARE leaves the test on a mismatch, so first(), last() and the indexing below never
        // run on a shorter list.
        QCOMPARE(cerrador.vistas.size(), 8);
        QCOMPARE(cerrador.vistas.first().titulo, QString("Versión Inicial 1.0 Fecha 20/07/03"));
        QCOMPARE(cerrador.vistas.last().titulo, QString("Visita mi página..."));
        const QList<QMessageBox::Icon> iconos{QMessageBox::Information, QMessageBox::Information,
                                              QMessageBox::Information, QMessageBox::NoIcon,
                                              QMessageBox::NoIcon,      QMessageBox::NoIcon,
                                              QMessageBox::NoIcon,      QMessageBox::Information};
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(cerrador.vistas[i].icono, iconos[i]);
            // With a single button, QMessageBox also takes Escape and the close button as that
            // button.
            QCOMPARE(cerrador.vistas[i].botones, 1);
        }
    }

    void cleanup() {
        // Ninguna caja queda abierta.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // topLevelWidgets() also returns hidden windows, so visibility is what counts.
            QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        }
    }
};

QTEST_MAIN(AyudaCajaQt)
#include "AyudaCajaQt_test.moc"
