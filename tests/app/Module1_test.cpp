// Main de punta a punta: la presentación modal, y después el juego o nada.
#include "app/Module1.h"
#include "app/frmSplash.h"
#include "ui/comun/Recursos.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>

using zefrona::app::frmSplash;

namespace {

// Corre accion sobre la presentación en cuanto Main la muestra y espera. Si no aparece, cierra
// lo que haya para que Main vuelva y la prueba falle en vez de colgarse.
void AlAparecerLaPresentacion(std::function<void(frmSplash&)> accion, bool& aparecio) {
    QTimer::singleShot(0, [accion = std::move(accion), &aparecio] {
        auto* presentacion = qobject_cast<frmSplash*>(QApplication::activeModalWidget());
        aparecio = presentacion != nullptr;
        if (presentacion) {
            accion(*presentacion);
        } else {
            QApplication::closeAllWindows();
        }
    });
}

} // namespace

class PruebaMain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zefrona::ui::CargarRecursos(); }

    void ElTicAbreElJuegoSinVentanaModalEncima() {
        std::unique_ptr<QWidget> juego;
        bool modalAlAbrir = true;
        bool aparecio = false;
        AlAparecerLaPresentacion([](frmSplash& p) { p.TickTimer1(); }, aparecio);

        zefrona::app::Main([&] {
            modalAlAbrir = QApplication::activeModalWidget() != nullptr;
            juego = std::make_unique<QWidget>();
            juego->show();
        });

        QVERIFY(aparecio);
        QVERIFY(juego);
        QVERIFY(!modalAlAbrir);
        QVERIFY(zefrona::app::HayVentanaAbierta());
        juego.reset();
        QVERIFY(!zefrona::app::HayVentanaAbierta());
    }

    void UnaTeclaTerminaSinVentanas() {
        bool abrio = false;
        bool aparecio = false;
        AlAparecerLaPresentacion([](frmSplash& p) { QTest::keyClick(&p, Qt::Key_Escape); },
                                 aparecio);

        zefrona::app::Main([&] { abrio = true; });

        QVERIFY(aparecio);
        QVERIFY(!abrio);
        QVERIFY(!zefrona::app::HayVentanaAbierta());
    }
};

QTEST_MAIN(PruebaMain)
#include "Module1_test.moc"
