// El ciclo de la partida visto en la ventana: la espera con Timer1, la partida nueva con el menú
// y con el botón oculto, el turno de la computadora con Timer2 y la salida. Los tics se dan
// llamando a sus manejadores; nada espera al reloj. Qué dice la caja de la partida nueva en cada
// momento del juego lo prueban las reglas.
#include "Banco.h"
#include "Momentos.h"
#include "Paso.h"
#include "game/Textos.h"
#include "ui/lector/AccesibilidadCeldas.h"
#include "ui/ventana/CursorTeclado.h"

#include <QProperty>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

// La ventana tal como queda tras una partida nueva.
void VerificarColocacionNueva(Banco& banco) {
    ControlesForm1& c = banco.c();
    for (const Rejilla* rejilla : {&c.Label1, &c.Label2}) {
        for (const Celda* celda : *rejilla) {
            QVERIFY(celda->text().isEmpty());
            QCOMPARE(celda->Fondo(), Fondo::Menu);
        }
    }
    for (int i = 0; i < 5; ++i) {
        QVERIFY(c.Option[i]->isEnabled());
        QCOMPARE(c.Option[i]->isChecked(), i == 0);
    }
    QCOMPARE(int(banco.estado().TamanoBarco), 1);
    QVERIFY(c.Check1->isEnabled());
    QVERIFY(c.Check2->isEnabled());
    QVERIFY(c.lblEstado->text().isEmpty());
    QVERIFY(c.lblMensajes->text().isEmpty());
    QVERIFY(c.Timer1->isActive());
    QVERIFY(!c.Timer2->isActive());
}

// Cuenta las veces que un temporizador empieza a contar, también cuando vuelve a cero estando en
// marcha.
class Arranques {
public:
    explicit Arranques(QTimer& timer)
        : aviso_(
              timer.bindableActive().addNotifier([this, &timer] { veces += timer.isActive(); })) {}

    int veces = 0;

private:
    QPropertyNotifier aviso_;
};

} // namespace

class CicloDeVida : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepararAplicacion(); }

    void LaInstruccionLlegaConElTicNoEnseguida() {
        Banco banco;
        QVERIFY(banco.c().lblEstado->text().isEmpty());
        QVERIFY(banco.c().Timer1->isActive());
        banco.ventana->TickTimer1();
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::UbiqueLosBarcos));
        // Con barcos puestos, cada tic vuelve a escribirla.
        banco.PonerFlota({{1, 0, 0, true}, {2, 2, 0, true}});
        banco.ventana->TickTimer1();
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::UbiqueLosBarcos));
        QVERIFY(banco.c().Timer1->isActive());
    }

    void ElTicTrasLaFlotaPoneLaDeLaComputadora() {
        Banco banco;
        banco.PonerFlota(FlotaJugadorInterior);
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::TuTurno));
        GuionFlotaMaquina(*banco.azar);
        bool check2ApagadoAlColocar = false;
        bool check1EncendidoAlColocar = false;
        banco.bomba->alBombear = [&] {
            check2ApagadoAlColocar = !banco.c().Check2->isEnabled();
            check1EncendidoAlColocar = banco.c().Check1->isEnabled();
        };
        banco.ventana->TickTimer1();
        QVERIFY2(check2ApagadoAlColocar, "Check2 ya se ve apagado mientras se pone la flota");
        QVERIFY(check1EncendidoAlColocar);
        QVERIFY(banco.bomba->ultimaSoloTemporizadores);
        QVERIFY(!banco.c().Timer1->isActive());
        QVERIFY(!banco.c().Check1->isEnabled());
        QVERIFY(!banco.c().Check2->isEnabled());
        QVERIFY(banco.c().chkDificultad->isEnabled());
        banco.Clic(banco.c().chkDificultad);
        QVERIFY(banco.c().chkDificultad->isChecked());
        QVERIFY2(banco.c().lblEstado->text() == Q(textos::TuTurno), "la instrucción no vuelve");
    }

    void UnTiroPasaElTurnoYTimer2LoDevuelve() {
        Banco banco;
        banco.EmpezarCombate();
        banco.ClicMaquina(55);
        QVERIFY(banco.c().Timer2->isActive());
        QCOMPARE(banco.c().lblMensajes->text(), QString("Tu tiro fue: 5,5"));
        QCOMPARE(banco.c().Label1[55]->text(), QString("."));
        QCOMPARE(banco.c().Label1[55]->Fondo(), Fondo::Azul);
        // Fuera del turno del jugador un clic no hace nada.
        banco.ClicMaquina(66);
        QVERIFY(banco.c().Label1[66]->text().isEmpty());
        for (int tic = 1; tic <= 3; ++tic) {
            banco.ventana->TickTimer2();
            QVERIFY2(banco.c().Timer2->isActive(), qPrintable(QString("tic %1").arg(tic)));
        }
        banco.ventana->TickTimer2();
        QVERIFY(!banco.c().Timer2->isActive());
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::TuTurno));
        QVERIFY(banco.c().lblMensajes->text().isEmpty());
        // La computadora disparó una vez a la rejilla del jugador.
        int marcadas = 0;
        for (const Celda* celda : banco.c().Label2) {
            marcadas += celda->Fondo() != Fondo::CaraBoton;
        }
        QCOMPARE(marcadas, 1);
    }

    void LaCajaDelAciertoLlegaAntesDeLaMarcaRoja() {
        Banco banco;
        banco.EmpezarCombate();
        Fondo fondoConLaCaja = Fondo::Rojo;
        QString mensajeConLaCaja;
        banco.cajas->alMostrar = [&](const Aviso& aviso) {
            if (aviso.Texto == textos::LeDiste) {
                fondoConLaCaja = banco.c().Label1[22]->Fondo();
                mensajeConLaCaja = banco.c().lblMensajes->text();
            }
        };
        banco.ClicMaquina(22);
        QCOMPARE(fondoConLaCaja, Fondo::CaraBoton);
        QCOMPARE(mensajeConLaCaja, QString("Tu tiro fue: 2,2"));
        QCOMPARE(banco.c().Label1[22]->Fondo(), Fondo::Rojo);
        QCOMPARE(banco.c().Label1[22]->text(), QString("X"));
    }

    // En pleno turno de la computadora cambia todo lo que la partida nueva devuelve: Timer2 late,
    // Timer1, las casillas y las opciones están apagados y las rejillas tienen tiros.
    void PartidaNuevaEnElTurnoDeLaComputadora() {
        Banco banco;
        QVERIFY(LlevarA(banco, Momento::TurnoMaquina));
        QVERIFY(banco.c().Timer2->isActive());
        banco.Clic(banco.c().chkDificultad);
        QVERIFY(banco.c().chkDificultad->isChecked());
        banco.Clic(banco.c().Check2);
        const bool check2 = banco.c().Check2->isChecked();
        const QStringList jugadorAntes = banco.Textos(banco.c().Label2);
        const QStringList maquinaAntes = banco.Textos(banco.c().Label1);
        banco.cajas->avisos.clear();
        bool rejillasViejasConLaCaja = false;
        banco.cajas->alMostrar = [&](const Aviso&) {
            rejillasViejasConLaCaja = banco.Textos(banco.c().Label2) == jugadorAntes &&
                                      banco.Textos(banco.c().Label1) == maquinaAntes;
        };

        banco.c().menus.mnuReiniciar->trigger();

        QCOMPARE(banco.cajas->avisos.size(), std::size_t{1});
        QCOMPARE(Q(banco.cajas->avisos.front().Texto), Q(textos::LeTenesMiedo));
        QVERIFY2(rejillasViejasConLaCaja, "las rejillas se borran al cerrar la caja");
        ZEFRONA_PASO(VerificarColocacionNueva(banco));
        QCOMPARE(banco.c().Check2->isChecked(), check2);
        QVERIFY2(banco.c().Check1->isChecked(), "las marcas de las casillas quedan como estaban");
        QVERIFY2(banco.c().chkDificultad->isChecked() && banco.c().chkDificultad->isEnabled(),
                 "el difícil queda como el jugador lo dejó");

        // Ninguna partida terminada: la segunda partida nueva pregunta.
        banco.cajas->alMostrar = nullptr;
        banco.Clic(banco.c().cmdReset); // el botón oculto corre lo mismo que el menú
        QCOMPARE(banco.cajas->avisos.size(), std::size_t{2});
        QCOMPARE(Q(banco.cajas->avisos.back().Texto), Q(textos::LeTenesMiedo));
        ZEFRONA_PASO(VerificarColocacionNueva(banco));

        // Y la partida vuelve a empezar: la flota entra de nuevo y se puede tirar.
        banco.EmpezarCombate();
        QCOMPARE(int(banco.estado().BarcosPuestos), 5);
        banco.ClicMaquina(0);
        QCOMPARE(banco.c().Label1[0]->Fondo(), Fondo::Rojo);
    }

    // La instrucción aparece un segundo después de cerrar la caja de la partida nueva: Timer1
    // vuelve a contar desde cero aunque ya latiera.
    void LaInstruccionVuelveUnTicDespuesDeLaPartidaNueva() {
        Banco banco;
        banco.ventana->TickTimer1();
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::UbiqueLosBarcos));
        QVERIFY(banco.c().Timer1->isActive());
        const Arranques arranques(*banco.c().Timer1);
        int arranquesConLaCaja = -1;
        banco.cajas->alMostrar = [&](const Aviso&) { arranquesConLaCaja = arranques.veces; };

        banco.c().menus.mnuReiniciar->trigger();

        QVERIFY2(arranques.veces > arranquesConLaCaja, "Timer1 vuelve a cero al cerrar la caja");
        QVERIFY(banco.c().Timer1->isActive());
        QVERIFY(banco.c().lblEstado->text().isEmpty());
        banco.ventana->TickTimer1();
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::UbiqueLosBarcos));
    }

    void UnTicDeTimer1ConLaCajaDePartidaNuevaAbierta() {
        Banco banco;
        banco.PonerFlota(FlotaJugadorInterior);
        banco.cajas->alMostrar = [&](const Aviso&) { banco.ventana->TickTimer1(); };
        banco.c().menus.mnuReiniciar->trigger();
        banco.cajas->alMostrar = nullptr;
        ZEFRONA_PASO(VerificarColocacionNueva(banco));
        QCOMPARE(int(banco.estado().BarcosPuestos), 0);
        // La partida sigue: cinco barcos y el tic pone la flota de la computadora.
        banco.EmpezarCombate();
        QVERIFY(!banco.c().Timer1->isActive());
        QCOMPARE(int(banco.estado().TurnoJugador), 7);
    }

    void SalirConF4EsInmediato() {
        Banco banco;
        banco.ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(banco.ventana.get()));
        QTest::keyClick(banco.ventana.get(), Qt::Key_F4, Qt::AltModifier);
        QCOMPARE(banco.terminadas, 0); // Alt+F4 es del sistema: cierra la ventana, no es "Salir"
        QTest::keyClick(banco.c().Label2[0], Qt::Key_F4);
        QCOMPARE(banco.terminadas, 1);
        QVERIFY(banco.ventana->Juego().Terminado());
        QVERIFY(!banco.c().Timer1->isActive());
        QVERIFY(!banco.c().Timer2->isActive());
        QVERIFY(banco.cajas->avisos.empty());
        banco.ventana->close(); // el cierre que sigue no termina dos veces
        QCOMPARE(banco.terminadas, 1);
    }

    void CerrarLaVentanaTerminaEnMedioDelTurno() {
        Banco banco;
        banco.EmpezarCombate();
        banco.ClicMaquina(55);
        banco.cajas->avisos.clear();
        QVERIFY(banco.ventana->close());
        QCOMPARE(banco.terminadas, 1);
        QVERIFY(!banco.c().Timer2->isActive());
        QVERIFY(banco.cajas->avisos.empty());
    }

    void SalirDelMenuCierraTodasLasVentanas() {
        // Con la salida de verdad: se cierran la ventana y el cuadro "Acerca del autor".
        Form1::Piezas piezas;
        piezas.cajas = std::make_unique<CajaGrabadora>();
        piezas.bomba = std::make_unique<BombaGrabadora>();
        Form1 ventana(std::move(piezas));
        ventana.show();
        ventana.ElegirAcerca();
        int visibles = 0;
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            visibles += w->isVisible();
        }
        QCOMPARE(visibles, 2);
        ventana.Controles().menus.mnuSalir->trigger();
        for (const QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        }
    }

    // El cursor del teclado y la capa para los lectores leen la partida y los controles de la
    // ventana, que ella guarda como miembros: al destruirse la ventana tienen que irse antes que
    // ellos, no con los demás hijos, que Qt borra después. La caja de la ventana se destruye
    // justo tras la partida: sirve de testigo.
    void LoQueLeeLaPartidaSeVaAntesQueElla() {
        struct CajaTestigo final : CajaMensajes {
            explicit CajaTestigo(bool& destruida) : destruida_(destruida) {}
            ~CajaTestigo() override { destruida_ = true; }
            void Mostrar(const Aviso&) override {}
            bool& destruida_;
        };
        bool partidaDestruida = false;
        Form1::Piezas piezas;
        piezas.cajas = std::make_unique<CajaTestigo>(partidaDestruida);
        piezas.bomba = std::make_unique<BombaGrabadora>();
        piezas.terminar = [] {};
        auto ventana = std::make_unique<Form1>(std::move(piezas));
        ventana->show();
        QList<QObject*> lectores{ventana->findChild<ui::ventana::CursorTeclado*>(),
                                 ventana->findChild<ui::lector::AccesibilidadCeldas*>()};
        QList<bool> conLaPartidaViva;
        for (QObject* lector : lectores) {
            QVERIFY(lector);
            connect(lector, &QObject::destroyed, [&] { conLaPartidaViva << !partidaDestruida; });
        }
        ventana.reset();
        QCOMPARE(conLaPartidaViva, (QList<bool>{true, true}));
    }
};

QTEST_MAIN(CicloDeVida)
#include "CicloDeVida_test.moc"
