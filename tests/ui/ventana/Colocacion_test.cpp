// La flota del jugador puesta con clics en las celdas de verdad: lo que entra, lo que se niega y
// con qué texto, y la opción que se elige sola tras cada barco.
#include "AvisosSinPantalla.h"
#include "Banco.h"
#include "game/Textos.h"

#include <QMessageBox>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

struct Intento {
    int tamano;
    int celda;
    bool horizontal;
};

} // namespace

Q_DECLARE_METATYPE(std::vector<Intento>)

class Colocacion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    // Qué barco entra y cuál se niega, y con qué texto, lo prueban las reglas de colocación;
    // aquí, por las celdas de verdad, que el barco aceptado se dibuja junto al que ya estaba y
    // que la negativa llega en su caja sin cambiar ninguna celda.
    void UnIntentoTrasOtros_data() {
        QTest::addColumn<std::vector<Intento>>("previos");
        QTest::addColumn<Intento>("intento");
        QTest::addColumn<QString>("negativa"); // vacía: el barco entra

        QTest::newRow("una celda de agua en medio")
            << std::vector<Intento>{{1, 0, true}} << Intento{2, 2, true} << QString();
        QTest::newRow("tocando en diagonal") << std::vector<Intento>{{1, 0, true}}
                                             << Intento{2, 11, true} << Q(textos::BarcoMalUbicado);
    }

    void UnIntentoTrasOtros() {
        QFETCH(std::vector<Intento>, previos);
        QFETCH(Intento, intento);
        QFETCH(QString, negativa);
        Banco banco;
        for (const Intento& previo : previos) {
            banco.ElegirOpcion(previo.tamano);
            banco.PonerHorizontal(previo.horizontal);
            banco.ClicJugador(previo.celda);
        }
        QVERIFY(banco.cajas->avisos.empty());
        const QStringList antes = banco.Textos(banco.c().Label2);
        const int puestos = banco.estado().BarcosPuestos;

        banco.ElegirOpcion(intento.tamano);
        banco.PonerHorizontal(intento.horizontal);
        banco.ClicJugador(intento.celda);

        const QStringList despues = banco.Textos(banco.c().Label2);
        if (negativa.isEmpty()) {
            QVERIFY(banco.cajas->avisos.empty());
            QCOMPARE(banco.estado().BarcosPuestos, puestos + 1);
            const int paso = intento.horizontal ? 1 : 10;
            const QString texto = QString(" %1").arg(intento.tamano);
            for (int i = 0; i < intento.tamano; ++i) {
                QCOMPARE(despues[intento.celda + i * paso], texto);
            }
            QCOMPARE(despues.count(QString()), antes.count(QString()) - intento.tamano);
            QVERIFY(!banco.c().Option[intento.tamano - 1]->isEnabled());
            QVERIFY(!banco.c().Option[intento.tamano - 1]->isChecked());
        } else {
            QCOMPARE(banco.cajas->avisos.size(), std::size_t{1});
            const Aviso& aviso = banco.cajas->avisos.front();
            QCOMPARE(Q(aviso.Texto), negativa);
            QVERIFY(aviso.Titulo.has_value());
            QCOMPARE(Q(*aviso.Titulo), QString("Zefrona"));
            QCOMPARE(aviso.Icono, Icono::Critico);
            QCOMPARE(despues, antes);
            QCOMPARE(banco.estado().BarcosPuestos, puestos);
            QVERIFY2(banco.c().Option[intento.tamano - 1]->isChecked(),
                     "la opción elegida sigue elegida");
        }
    }

    // Tras cada barco se elige sola la próxima opción habilitada, según el tamaño puesto.
    void LaOpcionQueSigue_data() {
        QTest::addColumn<QList<int>>("orden");    // tamaños en el orden en que se ponen
        QTest::addColumn<QList<int>>("elegidas"); // opción elegida tras cada barco
        QTest::newRow("guardando lo que se ofrece")
            << QList<int>{1, 2, 3, 4, 5} << QList<int>{2, 3, 4, 5, 0};
        QTest::newRow("3, 2, 1, 4, 5") << QList<int>{3, 2, 1, 4, 5} << QList<int>{2, 1, 4, 5, 0};
        QTest::newRow("5, 4, 3, 2, 1") << QList<int>{5, 4, 3, 2, 1} << QList<int>{2, 2, 2, 1, 0};
        QTest::newRow("4, 1, 5, 3, 2") << QList<int>{4, 1, 5, 3, 2} << QList<int>{2, 2, 2, 2, 0};
    }

    void LaOpcionQueSigue() {
        QFETCH(QList<int>, orden);
        QFETCH(QList<int>, elegidas);
        Banco banco;
        // Un barco por fila par, cada uno desde la columna 0.
        for (int i = 0; i < orden.size(); ++i) {
            if (banco.estado().TamanoBarco != orden[i]) {
                banco.ElegirOpcion(orden[i]);
            }
            banco.ClicJugador(NumeroDeCelda(2 * i, 0));
            QCOMPARE(banco.estado().BarcosPuestos, i + 1);
            for (int n = 1; n <= 5; ++n) {
                QCOMPARE(banco.c().Option[n - 1]->isChecked(), n == elegidas[i]);
            }
            if (elegidas[i] != 0) {
                QCOMPARE(int(banco.estado().TamanoBarco), elegidas[i]);
            }
        }
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::TuTurno));
        QCOMPARE(int(banco.estado().TurnoJugador), 7);
        for (const QRadioButton* opcion : banco.c().Option) {
            QVERIFY(!opcion->isEnabled());
            QVERIFY(!opcion->isChecked());
        }
        QVERIFY(banco.cajas->avisos.empty());
    }

    void ElegirConElRatonCambiaElTamano() {
        Banco banco;
        banco.ElegirOpcion(4);
        QCOMPARE(int(banco.estado().TamanoBarco), 4);
        QVERIFY(banco.c().Option[3]->isChecked());
        QVERIFY(!banco.c().Option[0]->isChecked());
        banco.PonerHorizontal(false);
        QCOMPARE(banco.c().Check1->isChecked(), false);
        banco.ClicJugador(NumeroDeCelda(0, 9));
        const QStringList textos = banco.Textos(banco.c().Label2);
        for (int fila = 0; fila < 4; ++fila) {
            QCOMPARE(textos[NumeroDeCelda(fila, 9)], QString(" 4"));
        }
    }

    void TrasElQuintoBarcoLaRejillaNoCambia() {
        Banco banco;
        banco.PonerFlota(FlotaJugadorInterior);
        const QStringList antes = banco.Textos(banco.c().Label2);
        for (int celda : {0, 55, 99, 11}) {
            banco.ClicJugador(celda);
        }
        QCOMPARE(banco.Textos(banco.c().Label2), antes);
        QVERIFY(banco.cajas->avisos.empty());
        QCOMPARE(int(banco.estado().BarcosPuestos), 5);
    }

    void SoloElBotonIzquierdoPone() {
        Banco banco;
        QTest::mouseClick(banco.c().Label2[0], Qt::RightButton);
        QCOMPARE(banco.c().Label2[0]->text(), QString());
        // Apretar en una celda y soltar fuera de ella tampoco es un clic.
        QTest::mousePress(banco.c().Label2[0], Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(banco.c().Label2[0], Qt::LeftButton, {}, QPoint(60, 5));
        QCOMPARE(banco.c().Label2[0]->text(), QString());
        QCOMPARE(int(banco.estado().BarcosPuestos), 0);
    }

    // La única prueba con la caja de verdad: modal sobre la ventana, con su título, su icono y
    // un solo botón; al cerrarla la rejilla queda como estaba.
    void LaNegativaEsUnaCajaModalSobreLaVentana() {
        Form1::Piezas piezas;
        piezas.terminar = [] {};
        Form1 ventana(std::move(piezas));
        ventana.show();
        struct Vista {
            QString titulo, texto;
            QMessageBox::Icon icono = QMessageBox::NoIcon;
            qsizetype botones = 0;
            QWidget* padre = nullptr;
            bool modal = false;
        } vista;
        bool vistaTomada = false;
        QTimer sondeo;
        connect(&sondeo, &QTimer::timeout, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja || !caja->isVisible() || vistaTomada) {
                return;
            }
            vistaTomada = true;
            vista = {caja->windowTitle(),    caja->text(),         caja->icon(),
                     caja->buttons().size(), caja->parentWidget(), caja->isModal()};
            QTest::keyClick(caja, Qt::Key_Return);
        });
        sondeo.start(10);
        ventana.Controles().Option[1]->click();
        const QStringList antes = TextosDe(ventana.Controles().Label2);
        Banco::Clic(ventana.Controles().Label2[9]);
        QVERIFY(vistaTomada);
        QCOMPARE(vista.titulo, QString("Zefrona"));
        QCOMPARE(vista.texto, Q(textos::BarcoNoEntra));
        QCOMPARE(vista.icono, QMessageBox::Critical);
        QCOMPARE(vista.botones, 1);
        QCOMPARE(vista.padre, &ventana);
        QVERIFY(vista.modal);
        QCOMPARE(TextosDe(ventana.Controles().Label2), antes);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(Colocacion)
#include "Colocacion_test.moc"
