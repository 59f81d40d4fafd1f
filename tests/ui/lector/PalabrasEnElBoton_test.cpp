// Un cuadro con un texto para leer y el foco en un botón, como lo lee un lector de pantalla. Con
// Qt 6.8 el título y el texto van en el nombre del botón, delante del suyo, el cuadro no tiene
// nombre y el rótulo queda ligado al botón, hasta que el foco pasa a otro botón del cuadro: de ahí
// en más, todo como antes. Con Qt 6.4 el cuadro no cambia.
#include "AvisosSinPantalla.h"
#include "Lector.h"
#include "ui/lector/PalabrasEnElBoton.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace zefrona::prueba;
namespace lector = zefrona::ui::lector;

class PalabrasEnElBotonTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        CallarAvisosSinPantalla();
        lector::InstalarInterfazDeCuadros();
    }

    void ElCuadroSeLeeEnSuBotonHastaQueElFocoSeVa() {
        QDialog cuadro;
        cuadro.setWindowTitle(QStringLiteral("Acerca del autor"));
        auto* texto = new QLabel(QStringLiteral("Muchas gracias por usar este programa"), &cuadro);
        auto* ok = new QPushButton(QStringLiteral("&OK"), &cuadro);
        auto* otro = new QPushButton(QStringLiteral("&System Info..."), &cuadro);
        ok->setFocus();
        lector::PalabrasEnElBoton(cuadro, {texto}, *ok);
        cuadro.show();
        QVERIFY(QTest::qWaitForWindowActive(&cuadro));
        ok->setFocus();

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(Nombre(&cuadro), QString());
        QCOMPARE(Nombre(ok),
                 QString("Acerca del autor. Muchas gracias por usar este programa. OK"));
        QCOMPARE(texto->buddy(), ok);
#else
        QCOMPARE(Nombre(&cuadro), QString("Acerca del autor"));
        QCOMPARE(Nombre(ok), QString("OK"));
        QCOMPARE(texto->buddy(), nullptr);
#endif
        // Otra ventana delante no cambia nada; el foco en otro botón del cuadro, sí.
        QFocusEvent fuera(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QApplication::sendEvent(ok, &fuera);
        QCOMPARE(texto->buddy() == ok, QT_VERSION >= QT_VERSION_CHECK(6, 8, 0));
        otro->setFocus(Qt::TabFocusReason);
        QCOMPARE(Nombre(&cuadro), QString("Acerca del autor"));
        QCOMPARE(Nombre(ok), QString("OK"));
        QCOMPARE(texto->buddy(), nullptr);
        ok->setFocus(Qt::TabFocusReason);
        QCOMPARE(Nombre(ok), QString("OK"));
    }
};

QTEST_MAIN(PalabrasEnElBotonTest)
#include "PalabrasEnElBoton_test.moc"
