// Un doble clic en una celda o en "Mis barcos" es un solo clic, por donde llegue: por la ventana,
// como lo manda el sistema, o en cualquiera de las dos secuencias de eventos que Qt puede dar al
// control.
#include "AvisosSinPantalla.h"
#include "Banco.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

using DobleClic = std::function<void(Form1&, QWidget&)>;

void Mandar(QWidget& celda, QEvent::Type tipo) {
    const QPointF centro = QRectF(celda.rect()).center();
    const Qt::MouseButtons apretados =
        tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent evento(tipo, centro, celda.mapToGlobal(centro), Qt::LeftButton, apretados,
                       Qt::NoModifier);
    QApplication::sendEvent(&celda, &evento);
}

DobleClic Secuencia(std::vector<QEvent::Type> tipos) {
    return [tipos](Form1&, QWidget& celda) {
        for (QEvent::Type tipo : tipos) {
            Mandar(celda, tipo);
        }
    };
}

// Dos pulsaciones seguidas en el mismo punto de la ventana: Qt reconoce el doble clic.
void PorLaVentana(Form1& ventana, QWidget& celda) {
    QTest::mouseDClick(ventana.windowHandle(), Qt::LeftButton, {},
                       celda.mapTo(&ventana, celda.rect().center()));
}

void Maneras() {
    QTest::addColumn<DobleClic>("dobleClic");
    using T = QEvent::Type;
    QTest::newRow("por la ventana") << DobleClic(PorLaVentana);
    QTest::newRow("la segunda pulsación es el doble clic")
        << Secuencia({T::MouseButtonPress, T::MouseButtonRelease, T::MouseButtonDblClick,
                      T::MouseButtonRelease});
    QTest::newRow("pulsación y doble clic juntos")
        << Secuencia({T::MouseButtonPress, T::MouseButtonRelease, T::MouseButtonPress,
                      T::MouseButtonDblClick, T::MouseButtonRelease});
}

int Marcadas(const Rejilla& rejilla) {
    int marcadas = 0;
    for (const Celda* celda : rejilla) {
        marcadas += celda->Fondo() != Fondo::CaraBoton;
    }
    return marcadas;
}

} // namespace

Q_DECLARE_METATYPE(DobleClic)

class PruebaDobleClic : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    // Dos clics pondrían el barco y después dirían que el segundo toca al primero.
    void PoneUnSoloBarcoSinCaja_data() { Maneras(); }
    void PoneUnSoloBarcoSinCaja() {
        QFETCH(DobleClic, dobleClic);
        Banco banco;
        dobleClic(*banco.ventana, *banco.c().Label2[44]);

        QCOMPARE(int(banco.estado().BarcosPuestos), 1);
        QCOMPARE(banco.c().Label2[44]->text(), QString(" 1"));
        QCOMPARE(banco.TextosDeCajas(), std::vector<std::string>{});
        // El clic siguiente vuelve a ser un clic.
        banco.ClicJugador(0);
        QCOMPARE(int(banco.estado().BarcosPuestos), 2);
    }

    void DisparaUnaSolaVez_data() { Maneras(); }
    void DisparaUnaSolaVez() {
        QFETCH(DobleClic, dobleClic);
        Banco banco;
        banco.EmpezarCombate();
        // Fuera de turno un segundo clic no dejaría marca: se cuentan los clics de la celda.
        QSignalSpy clics(banco.c().Label1[55], &Celda::pulsado);
        dobleClic(*banco.ventana, *banco.c().Label1[55]);

        QCOMPARE(clics.size(), 1);
        QCOMPARE(banco.c().Label1[55]->text(), QString("."));
        QCOMPARE(Marcadas(banco.c().Label1), 1);
        QVERIFY(banco.c().Timer2->isActive());
        QCOMPARE(banco.c().lblMensajes->text(), QString("Tu tiro fue: 5,5"));
    }

    // "Mis barcos" solo muestra el menú de trucos, dos veces o una da igual: se cuentan sus clics.
    void MisBarcosRecibeUnSoloClic_data() { Maneras(); }
    void MisBarcosRecibeUnSoloClic() {
        QFETCH(DobleClic, dobleClic);
        Banco banco;
        QSignalSpy clics(banco.c().Label4, &ui::ventana::RotuloPulsable::pulsado);
        dobleClic(*banco.ventana, *banco.c().Label4);

        QCOMPARE(clics.size(), 1);
        QVERIFY(banco.c().menus.mnuCheats->isVisible());
    }
};

QTEST_MAIN(PruebaDobleClic)
#include "DobleClic_test.moc"
