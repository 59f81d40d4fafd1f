// Los menús y sus teclas: la ayuda y la historia por la interfaz de cajas, un solo cuadro
// "Acerca del autor", y el camino de los trucos por los controles.
#include "AvisosSinPantalla.h"
#include "Banco.h"
#include "game/Textos.h"
#include "ui/acerca/frmAbout.h"
#include "ui/ventana/CodigoTrucos.h"

#include <QMenuBar>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

// Los pasos responden si salieron bien: la prueba los verifica y se detiene en el que falle.
[[nodiscard]] bool Activar(Form1& ventana) {
    ventana.activateWindow();
    // activateWindow only asks for activation; the wait runs the event loop until it is granted or
    // times out, and a timeout returns false. Window shortcuts such as F1 and F12 need the window
    // to be active.
    return QTest::qWaitForWindowActive(&ventana);
}

// Looks through all descendants of the window and adds each isVisible as 0 or 1, so a box that
// exists but is hidden does not count.
int AcercaVisibles(const Form1& ventana) {
    int visibles = 0;
    for (const ui::frmAbout* cuadro : ventana.findChildren<ui::frmAbout*>()) {
        visibles += cuadro->isVisible();
    }
    return visibles;
}

// Elige "Trucos" con un clic en la barra de menús, donde el jugador lo ve.
[[nodiscard]] bool ClicEnTrucos(Banco& banco) {
    QMenuBar* barra = banco.ventana->menuBar();
    const QRect lugar = barra->actionGeometry(banco.c().menus.mnuCheats);
    // A hidden action has no rectangle in the bar, so this stops the click from landing on some
    // other point.
    if (!lugar.isValid()) {
        return false;
    }
    QTest::mouseClick(barra, Qt::LeftButton, {}, lugar.center());
    return true;
}

} // namespace

// Tests that need the usual bench build their own Banco, so the box counts they compare start from
// zero. Each slot ending in _data feeds its rows to the slot of the same name.
class Menus : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    void F1YF8MuestranSusPaginas_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("paginas");
        QTest::addColumn<QString>("primerTitulo");
        // An empty title means that the first title is not checked for this row.
        QTest::newRow("F1, ayuda") << int(Qt::Key_F1) << 6 << QString();
        QTest::newRow("F8, evolución")
            << int(Qt::Key_F8) << 8 << QString("Versión Inicial 1.0 Fecha 20/07/03");
    }

    void F1YF8MuestranSusPaginas() {
        QFETCH(int, tecla);
        QFETCH(int, paginas);
        QFETCH(QString, primerTitulo);
        Banco banco;
        QVERIFY(Activar(*banco.ventana));
        const VistaJuego antes = banco.ventana->Juego().Vista();
        // Desde cualquier control de la ventana.
        QTest::keyClick(banco.c().Label1[40], Qt::Key(tecla));
        QCOMPARE(int(banco.cajas->avisos.size()), paginas);
        if (!primerTitulo.isEmpty()) {
            // front() and back() rely on the count check above, which leaves the test on a
            // mismatch, so the list is not empty here.
            QCOMPARE(Q(banco.cajas->avisos.front().Titulo.value_or("")), primerTitulo);
        }
        QCOMPARE(Q(banco.cajas->avisos.back().Texto).contains("zefrona.example"), true);
        QVERIFY2(banco.ventana->Juego().Vista() == antes, "las páginas no tocan el juego");
        QTest::keyClick(banco.c().Check1, Qt::Key(tecla));
        // The recorder keeps the earlier boxes, so a second press doubles the count: 12 for F1, 16
        // for F8.
        QCOMPARE(int(banco.cajas->avisos.size()), 2 * paginas);
    }

    void LosElementosDelMenuHacenLoMismoQueSusTeclas() {
        Banco banco;
        banco.c().menus.mnuAyuda->trigger();
        QCOMPARE(banco.cajas->avisos.size(), std::size_t{6});
        banco.c().menus.mnuEvolucion->trigger();
        // The six help pages are still in the list, and the eight history pages bring it to 14.
        QCOMPARE(banco.cajas->avisos.size(), std::size_t{14});
    }

    void F12AbreUnSoloCuadroAcerca() {
        Banco banco;
        QVERIFY(Activar(*banco.ventana));
        QCOMPARE(AcercaVisibles(*banco.ventana), 0);
        QTest::keyClick(banco.c().Label2[5], Qt::Key_F12);
        QCOMPARE(AcercaVisibles(*banco.ventana), 1);
        auto* cuadro = banco.ventana->findChild<ui::frmAbout*>();
        QVERIFY(!cuadro->isModal());
        // The box may have taken activation when it opened; without getting it back, the second
        // F12 might not reach the window's shortcut.
        QVERIFY(Activar(*banco.ventana));
        QTest::keyClick(banco.c().Label2[5], Qt::Key_F12);
        banco.c().menus.mnuAcerca->trigger();
        QCOMPARE(AcercaVisibles(*banco.ventana), 1);
        // The visible count alone would miss a second box that was created and left hidden.
        QCOMPARE(banco.ventana->findChildren<ui::frmAbout*>().size(), 1);
        // El cuadro no detiene el juego.
        banco.ventana->TickTimer1();
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::UbiqueLosBarcos));
    }

    void LosTrucosPorLosControles() {
        Banco banco;
        QVERIFY(!banco.c().menus.mnuCheats->isVisible());
        banco.Clic(banco.c().Label4);
        QVERIFY(banco.c().menus.mnuCheats->isVisible());
        QCOMPARE(banco.ventana->menuBar()->actions().last(), banco.c().menus.mnuCheats);
        QVERIFY(banco.c().Text1->isHidden());

        QVERIFY(ClicEnTrucos(banco));
        QVERIFY(banco.c().Text1->isVisible());
        QVERIFY(banco.c().Command1->isVisible());

        banco.EmpezarCombate();
        // These two shots leave marks that the reveal must keep: cell 0 is hit and cell 11 is
        // water.
        banco.ClicMaquina(0); // acierto: "X"
        banco.TurnoDeLaMaquina();
        banco.ClicMaquina(11); // agua: "."
        banco.TurnoDeLaMaquina();

        // Intro en el cuadro de texto no prueba el código; un código errado no hace nada.
        QTest::keyClicks(banco.c().Text1, "so calm");
        QTest::keyClick(banco.c().Text1, Qt::Key_Return);
        QVERIFY(banco.c().Text1->isVisible());
        // Cell 1 belongs to the same ship as cell 0 but has not been hit, so it stays blank until
        // the code is accepted.
        QVERIFY(banco.c().Label1[1]->text().isEmpty());
        // The added space makes the text "so calm ", which must be refused: the comparison does
        // not trim. The Backspace further down restores the exact code.
        QTest::keyClick(banco.c().Text1, Qt::Key_Space);
        banco.Clic(banco.c().Command1);
        QVERIFY(banco.c().Text1->isVisible());
        QVERIFY(banco.c().Label1[1]->text().isEmpty());

        QTest::keyClick(banco.c().Text1, Qt::Key_Backspace);
        banco.Clic(banco.c().Command1);
        QVERIFY(banco.c().Text1->isHidden());
        QVERIFY(banco.c().Command1->isHidden());
        QCOMPARE(banco.c().Text1->text(), QString("so calm"));
        QCOMPARE(banco.c().Label1[0]->text(), QString("X"));
        QCOMPARE(banco.c().Label1[11]->text(), QString("."));
        // The revealed ship of 5 lies along row 0, so cell 1 shows its size. The ship of 4 starts
        // at row 2, column 0, which is cell 2 * 10 + 0 = 20.
        QCOMPARE(banco.c().Label1[1]->text(), QString(" 5"));
        QCOMPARE(banco.c().Label1[20]->text(), QString("4"));
        QCOMPARE(banco.c().Label1[55]->text(), QString());
        // Revealing a ship writes its size but does not colour the cell as a hit.
        QCOMPARE(banco.c().Label1[1]->Fondo(), Fondo::CaraBoton);

        // Una partida nueva no esconde el menú.
        banco.c().menus.mnuReiniciar->trigger();
        QVERIFY(banco.c().menus.mnuCheats->isVisible());
        QVERIFY(ClicEnTrucos(banco));
        QCOMPARE(banco.c().Text1->text(), QString("so calm"));
    }

    void ConElFocoEnEnterElTecladoLoPulsa() {
        Banco banco;
        banco.EmpezarCombate();
        banco.Clic(banco.c().Label4);
        banco.c().menus.mnuCheats->trigger();
        QTest::keyClicks(banco.c().Text1, "so calm");
        // The key is delivered straight to Command1, where it acts as a press; the same key in
        // Text1 does nothing.
        QTest::keyClick(banco.c().Command1, Qt::Key_Return);
        QVERIFY(banco.c().Text1->isHidden());
        QCOMPARE(banco.c().Label1[99]->text(), QString(" 1"));
    }

    void ElCodigoDeLosTrucosSaleDelEntorno_data() {
        QTest::addColumn<bool>("puesta");
        QTest::addColumn<QByteArray>("valor");
        QTest::addColumn<QString>("codigo");
        QTest::newRow("sin la variable") << false << QByteArray() << "so calm";
        // A variable that is set but empty counts as absent, while a single blank is a code of its
        // own.
        QTest::newRow("vacía") << true << QByteArray() << "so calm";
        QTest::newRow("con otro código") << true << QByteArray("mar picado") << "mar picado";
        QTest::newRow("con blancos") << true << QByteArray(" ") << " ";
    }

    void ElCodigoDeLosTrucosSaleDelEntorno() {
        QFETCH(bool, puesta);
        QFETCH(QByteArray, valor);
        QFETCH(QString, codigo);
        const char* nombre = ui::ventana::VariableCodigoTrucos;
        if (puesta) {
            qputenv(nombre, valor);
        } else {
            // Clears any value inherited from the shell, which would otherwise spoil the row
            // without the variable.
            qunsetenv(nombre);
        }
        const std::string leido = ui::ventana::CodigoTrucos();
        // Must come before the comparison, since a failed QCOMPARE returns at once and would leave
        // the variable set for later tests.
        qunsetenv(nombre);
        QCOMPARE(Q(leido), codigo);
    }

    void LaVentanaUsaElCodigoDelEntorno() {
        qputenv(ui::ventana::VariableCodigoTrucos, "mar picado");
        Form1::Piezas piezas;
        auto azar = std::make_unique<AzarConGuion>();
        // The reference is taken before ownership moves to the window; the object keeps its
        // address, so the script can still be loaded later.
        AzarConGuion& guion = *azar;
        piezas.azar = std::move(azar);
        piezas.cajas = std::make_unique<CajaGrabadora>();
        piezas.bomba = std::make_unique<BombaGrabadora>();
        piezas.terminar = [] {};
        Form1 ventana(std::move(piezas));
        // The variable is removed once the window is built, yet its code must still work below, so
        // the window has to have read it by then.
        qunsetenv(ui::ventana::VariableCodigoTrucos);
        ventana.show();
        ventana.Controles().Label4->pulsado();
        ventana.ElegirTrucos();
        // La flota de la computadora en el agua, sin la del jugador: basta un tic tras la flota.
        for (const auto& barco : FlotaJugadorInterior) {
            ventana.ClickOpcion(barco.tamano);
            ventana.ClickCeldaJugador(NumeroDeCelda(barco.fila, barco.columna));
        }
        // The script has to be loaded before the tick, because that tick makes the computer place
        // its fleet.
        GuionFlotaMaquina(guion);
        ventana.TickTimer1();
        ventana.Controles().Text1->setText("so calm");
        ventana.ClickEnter();
        QVERIFY2(ventana.Controles().Text1->isVisible(), "el código de siempre ya no vale");
        ventana.Controles().Text1->setText("mar picado");
        ventana.ClickEnter();
        QVERIFY(ventana.Controles().Text1->isHidden());
        // No shot was fired here, so cell 0 shows the ship's size instead of an "X".
        QCOMPARE(ventana.Controles().Label1[0]->text(), QString(" 5"));
    }
};

QTEST_MAIN(Menus)
#include "Menus_test.moc"
