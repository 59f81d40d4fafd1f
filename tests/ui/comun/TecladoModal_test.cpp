// Una caja modal recupera el teclado cuando el escritorio se lo da a la ventana que ella bloquea,
// no se lo quita a otro programa, y dos cajas abiertas una sobre otra no se lo disputan.
#include "AvisosSinPantalla.h"
#include "ui/comun/TecladoModal.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTest>
#include <initializer_list>
#include <memory>

using zefrona::ui::RetenerTeclado;

namespace {

std::unique_ptr<QMessageBox> CajaModal(QWidget* padre, const QString& texto) {
    auto caja =
        std::make_unique<QMessageBox>(QMessageBox::NoIcon, texto, texto, QMessageBox::Ok, padre);
    caja->setWindowModality(Qt::ApplicationModal);
    RetenerTeclado(*caja);
    return caja;
}

// Atiende los eventos hasta que una vuelta entera no mueva el foco de Qt. Falso si después de
// muchas vueltas sigue moviéndose: dos ventanas se lo pasan sin fin.
bool FocoQuieto() {
    int cambios = 0;
    const auto contar =
        QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&cambios] { ++cambios; });
    int antes = -1;
    int vuelta = 0;
    for (; vuelta < 50 && cambios != antes; ++vuelta) {
        antes = cambios;
        for (int i = 0; i < 10; ++i) {
            QCoreApplication::processEvents();
        }
    }
    QObject::disconnect(contar);
    return cambios == antes;
}

} // namespace

class TecladoModalTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zefrona::prueba::CallarAvisosSinPantalla(); }

    void LaCajaRecuperaElTecladoDeLaVentanaBloqueada() {
        QWidget ventana;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        const auto caja = CajaModal(&ventana, QStringLiteral("Ayuda 2/6"));
        caja->show();
        QVERIFY(QTest::qWaitForWindowActive(caja.get()));

        // Como un pedido de activación de la ventana que llega tarde al compositor.
        ventana.activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), caja->windowHandle());
    }

    // Cuando el escritorio da el teclado a otro programa, Qt avisa que ninguna ventana del
    // juego lo tiene; la caja no se lo quita. Sin ventanas de verdad no hay otro programa: la
    // ventana de atrás toma el teclado sin que nadie se entere, como haría el otro programa, y
    // el aviso se da a mano. Si la caja lo pidiera, el teclado volvería a ella.
    void ConElTecladoEnOtroProgramaLaCajaNoLoPide() {
        QWidget ventana;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        const auto caja = CajaModal(&ventana, QStringLiteral("Te dí"));
        caja->show();
        // Que no quede ningún pedido de teclado de la caja por atender.
        QTRY_COMPARE(QGuiApplication::focusWindow(), caja->windowHandle());
        QVERIFY(FocoQuieto());
        QCOMPARE(QGuiApplication::focusWindow(), caja->windowHandle());
        {
            const QSignalBlocker mudo(qGuiApp);
            ventana.activateWindow();
            QTRY_COMPARE(QGuiApplication::focusWindow(), ventana.windowHandle());
        }

        emit qGuiApp->focusWindowChanged(nullptr);
        QVERIFY(FocoQuieto());
        QCOMPARE(QGuiApplication::focusWindow(), ventana.windowHandle());
    }

    void DosCajasUnaSobreOtraNoSeLoDisputan() {
        QWidget ventana;
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
        const auto abajo = CajaModal(&ventana, QStringLiteral("Acerca del autor"));
        abajo->show();
        QVERIFY(QTest::qWaitForWindowActive(abajo.get()));
        const auto arriba = CajaModal(&ventana, QStringLiteral("Hundido"));
        arriba->show();
        QVERIFY(QTest::qWaitForWindowActive(arriba.get()));

        for (QWidget* roba :
             {static_cast<QWidget*>(&ventana), static_cast<QWidget*>(abajo.get())}) {
            roba->activateWindow();
            QVERIFY2(FocoQuieto(), "las cajas se pasan el teclado una a otra");
            QCOMPARE(QGuiApplication::focusWindow(), arriba->windowHandle());
        }
    }
};

QTEST_MAIN(TecladoModalTest)
#include "TecladoModal_test.moc"
