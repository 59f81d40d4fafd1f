// La ventana como la deja el arranque detrás de la presentación: construida y preparada, pero
// sin cargar hasta que se muestra. Si se cargara antes, Timer1 correría con la presentación a la
// vista y la instrucción llegaría antes de tiempo.
#include "AvisosSinPantalla.h"
#include "Banco.h"

#include <QCoreApplication>
#include <functional>
#include <memory>
#include <utility>

using namespace zefrona;
using namespace zefrona::prueba;

class Form1Preparada : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    void NoSeCargaHastaMostrarse() {
        int semillas = 0;
        Form1::Piezas piezas;
        piezas.azar = std::make_unique<AzarConGuion>();
        piezas.cajas = std::make_unique<CajaGrabadora>();
        piezas.bomba = std::make_unique<BombaGrabadora>();
        piezas.reloj = [&semillas] {
            ++semillas;
            return 0.0;
        };
        Form1 ventana(std::move(piezas));
        QTimer& Timer1 = *ventana.Controles().Timer1;

        ventana.Preparar();
        QCoreApplication::processEvents();

        QCOMPARE(semillas, 0);
        QVERIFY(!Timer1.isActive());
        QVERIFY(!ventana.isVisible());

        ventana.show();

        QCOMPARE(semillas, 1);
        QVERIFY(Timer1.isActive());
        QVERIFY(ventana.Controles().lblEstado->text().isEmpty());
    }
};

QTEST_MAIN(Form1Preparada)
#include "Form1Preparada_test.moc"
