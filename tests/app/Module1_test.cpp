// Main de punta a punta: la presentación modal, el juego construido detrás de ella y después el
// juego a la vista o nada.
#include "AvisosSinPantalla.h"
#include "app/Module1.h"
#include "app/frmSplash.h"
#include "ui/comun/Recursos.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

using zefrona::app::frmSplash;

namespace {

frmSplash* PresentacionModal() {
    return qobject_cast<frmSplash*>(QApplication::activeModalWidget());
}

// Corre accion sobre la presentación en cuanto Main la muestra y espera. Si no aparece, cierra
// lo que haya para que Main vuelva y la prueba falle en vez de colgarse.
void AlAparecerLaPresentacion(std::function<void(frmSplash&)> accion, bool& aparecio) {
    QTimer::singleShot(0, [accion = std::move(accion), &aparecio] {
        frmSplash* presentacion = PresentacionModal();
        aparecio = presentacion != nullptr;
        if (presentacion) {
            accion(*presentacion);
        } else {
            QApplication::closeAllWindows();
        }
    });
}

// Cuenta las veces que se pintó alguna presentación.
class CuentaPinturas final : public QObject {
public:
    CuentaPinturas() { qApp->installEventFilter(this); }
    ~CuentaPinturas() override { qApp->removeEventFilter(this); }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Paint && qobject_cast<frmSplash*>(objeto)) {
            ++pinturas;
        }
        return false;
    }

    int pinturas = 0;
};

// Las presentaciones que existen, a la vista o no.
int Presentaciones() {
    int cuantas = 0;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        cuantas += qobject_cast<frmSplash*>(ventana) != nullptr ? 1 : 0;
    }
    return cuantas;
}

} // namespace

class PruebaMain : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        zefrona::ui::CargarRecursos();
    }

    // El juego se construye detrás de la presentación ya pintada, una vez, y al tic solo se
    // muestra: ni antes de que la presentación se vea, ni al tic.
    void ElJuegoSeConstruyeConLaPresentacionPintada() {
        CuentaPinturas cuenta;
        std::unique_ptr<QWidget> juego;
        int preparadas = 0;
        int pinturasAlPreparar = 0;
        bool presentacionAlPreparar = false;
        bool preparadoAlAbrir = false;
        bool modalAlAbrir = true;

        zefrona::app::Main({
            .preparar =
                [&] {
                    ++preparadas;
                    pinturasAlPreparar = cuenta.pinturas;
                    frmSplash* presentacion = PresentacionModal();
                    presentacionAlPreparar = presentacion && presentacion->isVisible();
                    juego = std::make_unique<QWidget>();
                    // El tic, sin esperar el segundo y medio.
                    if (presentacion) {
                        QTimer::singleShot(0, presentacion, &frmSplash::TickTimer1);
                    }
                },
            .abrir =
                [&] {
                    preparadoAlAbrir = juego != nullptr;
                    modalAlAbrir = QApplication::activeModalWidget() != nullptr;
                    juego->show();
                },
        });

        QCOMPARE(preparadas, 1);
        QVERIFY2(presentacionAlPreparar, "el juego se construye con la presentación a la vista");
        QVERIFY2(pinturasAlPreparar > 0, "y ya pintada");
        QVERIFY(preparadoAlAbrir);
        QVERIFY(!modalAlAbrir);
        QVERIFY(zefrona::app::HayVentanaAbierta());
        juego.reset();
        QVERIFY(!zefrona::app::HayVentanaAbierta());
    }

    // Cerrada, la presentación sigue existiendo, escondida, mientras exista el juego que abrió:
    // un lector de pantalla pregunta todavía por ella. Tras una tecla no queda nada.
    void LaPresentacionCerradaViveTantoComoElJuego() {
        std::unique_ptr<QWidget> juego;
        bool aparecio = false;
        AlAparecerLaPresentacion([](frmSplash& p) { p.TickTimer1(); }, aparecio);
        zefrona::app::Main({.preparar = [&] { juego = std::make_unique<QWidget>(); },
                            .abrir = [&] { juego->show(); }});
        QVERIFY(aparecio);
        QCOMPARE(Presentaciones(), 1);
        QVERIFY(!PresentacionModal());
        juego.reset();
        QCOMPARE(Presentaciones(), 0);

        AlAparecerLaPresentacion([](frmSplash& p) { QTest::keyClick(&p, Qt::Key_Escape); },
                                 aparecio);
        zefrona::app::Main({.preparar = [] {}, .abrir = [] {}});
        QVERIFY(aparecio);
        QCOMPARE(Presentaciones(), 0);
    }

    // Un tic que llega antes de que haya pintura que esperar prepara el juego antes de abrirlo.
    void UnTicTempranoPreparaAntesDeAbrir() {
        QStringList pasos;
        bool aparecio = false;
        AlAparecerLaPresentacion([](frmSplash& p) { p.TickTimer1(); }, aparecio);

        zefrona::app::Main(
            {.preparar = [&] { pasos << "preparar"; }, .abrir = [&] { pasos << "abrir"; }});

        QVERIFY(aparecio);
        QCOMPARE(pasos, (QStringList{"preparar", "abrir"}));
    }

    void UnaTeclaTerminaSinVentanas_data() {
        QTest::addColumn<bool>("conElJuegoConstruido");
        QTest::newRow("antes de construir el juego") << false;
        QTest::newRow("con el juego ya construido") << true;
    }

    void UnaTeclaTerminaSinVentanas() {
        QFETCH(bool, conElJuegoConstruido);
        std::unique_ptr<QWidget> juego;
        bool abrio = false;
        bool aparecio = false;
        const auto pulsar = [](frmSplash& p) { QTest::keyClick(&p, Qt::Key_Escape); };
        if (!conElJuegoConstruido) {
            AlAparecerLaPresentacion(pulsar, aparecio);
        }

        zefrona::app::Main({
            .preparar =
                [&] {
                    juego = std::make_unique<QWidget>();
                    if (conElJuegoConstruido) {
                        AlAparecerLaPresentacion(pulsar, aparecio);
                    }
                },
            .abrir = [&] { abrio = true; },
        });

        QVERIFY(aparecio);
        QVERIFY(!abrio);
        QCOMPARE(juego != nullptr, conElJuegoConstruido);
        QVERIFY(!zefrona::app::HayVentanaAbierta());
    }
};

QTEST_MAIN(PruebaMain)
#include "Module1_test.moc"
