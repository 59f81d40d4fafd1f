// Con una caja de verdad abierta (la primera página de la ayuda), nada de lo que el jugador
// tiene a mano para salir del juego llega a "Salir": la caja bloquea la ventana del juego, su
// botón de cierre, su menú y sus teclas. Los eventos llegan por la plataforma, como los del
// escritorio: mandados directo a los controles se saltarían ese bloqueo. Salir queda para cuando
// la caja se cierra.
#include "Banco.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <functional>
#include <qpa/qwindowsysteminterface.h>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

using Intento = std::function<void(Form1& ventana, QMessageBox& caja)>;

// Lo que hace el escritorio cuando el jugador pulsa el botón de cierre de una ventana.
void CerrarDesdeElTitulo(QWidget& ventana) {
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(
        ventana.windowHandle());
}

// Lo que hace el escritorio cuando el jugador hace clic en una ventana: le da el teclado.
void Activar(QWidget& ventana) {
    using Sincronico = QWindowSystemInterface::SynchronousDelivery;
    // El mismo aviso cambió de nombre entre el Qt 6.4 de Debian 12 y el 6.8 de Debian 13.
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    QWindowSystemInterface::handleFocusWindowChanged<Sincronico>(ventana.windowHandle());
#else
    QWindowSystemInterface::handleWindowActivated<Sincronico>(ventana.windowHandle());
#endif
}

// Un clic en el título del menú que tiene "Salir" y, si el menú se abre, otro en "Salir".
void ClicEnSalir(Form1& ventana) {
    QAction* salir = ventana.Controles().menus.mnuSalir;
    QMenuBar* barra = ventana.menuBar();
    for (QAction* titulo : barra->actions()) {
        if (titulo->menu() && titulo->menu()->actions().contains(salir)) {
            const QPoint punto = barra->mapTo(&ventana, barra->actionGeometry(titulo).center());
            QTest::mouseClick(ventana.windowHandle(), Qt::LeftButton, {}, punto);
            QCoreApplication::processEvents();
            if (QMenu* menu = titulo->menu(); menu->isVisible()) {
                QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {},
                                  menu->actionGeometry(salir).center());
            }
            return;
        }
    }
    QFAIL("no hay menú con \"Salir\"");
}

} // namespace

Q_DECLARE_METATYPE(Intento)

class SalirConUnaCaja : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepararAplicacion(); }

    void NadaLlegaASalirConLaAyudaAbierta_data() {
        QTest::addColumn<Intento>("intento");
        QTest::newRow("botón de cierre de la ventana del juego")
            << Intento([](Form1& ventana, QMessageBox&) { CerrarDesdeElTitulo(ventana); });
        QTest::newRow("F4 en la ventana del juego") << Intento([](Form1& ventana, QMessageBox&) {
            Activar(ventana);
            QTest::keyClick(ventana.windowHandle(), Qt::Key_F4);
        });
        QTest::newRow("F4 en la caja") << Intento(
            [](Form1&, QMessageBox& caja) { QTest::keyClick(caja.windowHandle(), Qt::Key_F4); });
        QTest::newRow("clic en Salir del menú")
            << Intento([](Form1& ventana, QMessageBox&) { ClicEnSalir(ventana); });
        // Alt+F4 es del escritorio: cierra la ventana activa, que es la caja.
        QTest::newRow("botón de cierre de la caja")
            << Intento([](Form1&, QMessageBox& caja) { CerrarDesdeElTitulo(caja); });
    }

    void NadaLlegaASalirConLaAyudaAbierta() {
        QFETCH(Intento, intento);
        int terminadas = 0;
        Form1::Piezas piezas; // las cajas de verdad
        piezas.azar = std::make_unique<AzarConGuion>(7);
        piezas.reloj = [] { return 0.0; };
        piezas.terminar = [&] { ++terminadas; };
        Form1 ventana(std::move(piezas));
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));

        // Cada caja, en cuanto se ve: en la primera, el intento; después, Intro si sigue abierta.
        QList<QString> paginas;
        QPointer<QMessageBox> ultima;
        QTimer sondeo;
        connect(&sondeo, &QTimer::timeout, [&] {
            QMessageBox* caja = nullptr;
            for (QWidget* arriba : QApplication::topLevelWidgets()) {
                auto* vista = qobject_cast<QMessageBox*>(arriba);
                caja = vista && vista->isVisible() && vista != ultima ? vista : caja;
            }
            if (!caja) {
                return;
            }
            ultima = caja;
            paginas << caja->windowTitle();
            if (paginas.size() == 1) {
                intento(ventana, *caja);
                QCoreApplication::processEvents();
            }
            if (caja->isVisible()) {
                QTest::keyClick(caja, Qt::Key_Return);
            }
        });
        sondeo.start(10);
        QTest::keyClick(ventana.windowHandle(), Qt::Key_F1);
        sondeo.stop();

        QCOMPARE(terminadas, 0);
        QVERIFY(!ventana.Juego().Terminado());
        QCOMPARE(paginas.size(), 6);
        QCOMPARE(paginas.first(), QString("Ayuda 1/6"));
        QVERIFY(ventana.isVisible());
        // Con la caja cerrada, la misma tecla sí sale.
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        QTest::keyClick(ventana.windowHandle(), Qt::Key_F4);
        QCOMPARE(terminadas, 1);
    }
};

QTEST_MAIN(SalirConUnaCaja)
#include "SalirConUnaCaja_test.moc"
