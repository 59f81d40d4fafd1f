// Jugar sin ratón: las flechas, Tab, la barra espaciadora e Intro sobre las rejillas hacen lo
// mismo que los clics, el marco del cursor se ve solo mientras se usa el teclado y las teclas
// de función siguen siendo las de los menús.
#include "AvisosSinPantalla.h"
#include "Banco.h"
#include "game/Textos.h"
#include "ui/acerca/frmAbout.h"
#include "ui/ventana/CursorTeclado.h"

#include <QApplication>
#include <QKeyEvent>
#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;
using ui::ventana::CursorTeclado;

namespace {

struct Lugar {
    Flota bando;
    int celda;
};

// El jugador con el teclado: cada tecla va al control con el foco, como en el programa. La
// ventana tiene que estar activa para que el foco pase de un control a otro.
class Teclista {
public:
    explicit Teclista(Banco& banco) : banco_(banco) {}

    bool Activar() {
        banco_.ventana->activateWindow();
        return QTest::qWaitForWindowActive(banco_.ventana.get());
    }

    static QWidget* Foco() { return QApplication::focusWidget(); }

    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers otras = Qt::NoModifier) {
        QTest::keyClick(Foco(), tecla, otras);
    }

    // Las flechas y las teclas que pulsan en las rejillas, del teclado numérico (sin Bloq Num
    // sus flechas llegan con el modificador del teclado numérico) o del de siempre.
    void TecladoNumerico(bool numerico) {
        enRejilla_ = numerico ? Qt::KeypadModifier : Qt::NoModifier;
    }

    // Dónde está el foco, si está en una celda.
    std::optional<Lugar> Donde() {
        for (Flota bando : {Flota::Maquina, Flota::Jugador}) {
            const Rejilla& rejilla = RejillaDe(bando);
            for (int k = 0; k < CeldasPorRejilla; ++k) {
                if (rejilla[k] == Foco()) {
                    return Lugar{bando, k};
                }
            }
        }
        return std::nullopt;
    }

    // Tab hasta el control; falso si no se llega en una vuelta entera.
    bool TabHasta(const std::function<bool()>& llegado) {
        for (int vuelta = 0; vuelta < 20 && !llegado(); ++vuelta) {
            Tecla(Qt::Key_Tab);
        }
        return llegado();
    }

    // El cursor a una celda, solo con Tab y las flechas.
    bool IrA(Flota bando, int celda) {
        if (!TabHasta([&] { return Donde() && Donde()->bando == bando; })) {
            return false;
        }
        for (int paso = 0; paso < 2 * LadoRejilla && Donde()->celda != celda; ++paso) {
            const int k = Donde()->celda;
            if (FilaDe(k) != FilaDe(celda)) {
                Tecla(FilaDe(k) < FilaDe(celda) ? Qt::Key_Down : Qt::Key_Up, enRejilla_);
            } else {
                Tecla(ColumnaDe(k) < ColumnaDe(celda) ? Qt::Key_Right : Qt::Key_Left, enRejilla_);
            }
        }
        return Donde() && Donde()->celda == celda;
    }

    bool Pulsar(Flota bando, int celda, Qt::Key tecla = Qt::Key_Space) {
        if (!IrA(bando, celda)) {
            return false;
        }
        Tecla(tecla, enRejilla_);
        return true;
    }

    // El tamaño con las flechas dentro del grupo de opciones, la dirección con la barra sobre
    // la casilla y el barco con la barra o Intro sobre su celda.
    bool PonerBarco(const BarcoPropuesto& barco, Qt::Key tecla = Qt::Key_Space) {
        auto& c = banco_.c();
        QRadioButton* opcion = c.Option[barco.tamano - 1];
        if (!opcion->isChecked()) {
            if (!TabHasta([&] { return qobject_cast<QRadioButton*>(Foco()) != nullptr; })) {
                return false;
            }
            for (int paso = 0; paso < 10 && Foco() != opcion; ++paso) {
                Tecla(Qt::Key_Down);
            }
        }
        if (c.Check1->isChecked() != barco.horizontal) {
            if (!TabHasta([&] { return Foco() == c.Check1; })) {
                return false;
            }
            Tecla(Qt::Key_Space);
        }
        return opcion->isChecked() && c.Check1->isChecked() == barco.horizontal &&
               Pulsar(Flota::Jugador, NumeroDeCelda(barco.fila, barco.columna), tecla);
    }

private:
    const Rejilla& RejillaDe(Flota bando) {
        return bando == Flota::Maquina ? banco_.c().Label1 : banco_.c().Label2;
    }

    Banco& banco_;
    Qt::KeyboardModifiers enRejilla_ = Qt::NoModifier;
};

const CursorTeclado& Cursor(Banco& banco) {
    return *banco.ventana->findChild<CursorTeclado*>();
}

// El marco se ve alrededor de la celda, sin taparle el interior.
bool MarcoEn(Banco& banco, const Celda* celda) {
    const QWidget& marco = Cursor(banco).Marco();
    return marco.isVisible() && marco.geometry().contains(celda->geometry()) &&
           marco.geometry() != celda->geometry();
}

// La misma figura que la flota de la computadora de GuionFlotaMaquina: barcos parados,
// acostados y en las esquinas de la rejilla, en el orden 5, 4, 3, 2, 1.
const std::vector<BarcoPropuesto> FlotaEnLosBordes{
    {5, 0, 0, true}, {4, 2, 0, false}, {3, 2, 2, true}, {2, 7, 5, false}, {1, 9, 9, true}};

// Las tres teclas que hacen en una celda lo mismo que un clic, una fila de datos cada una.
// La última, con las flechas del teclado numérico.
void TeclasQuePulsan() {
    QTest::addColumn<int>("tecla");
    QTest::addColumn<bool>("numerico");
    QTest::newRow("barra espaciadora") << int(Qt::Key_Space) << false;
    QTest::newRow("Intro") << int(Qt::Key_Return) << false;
    QTest::newRow("Intro y flechas del teclado numérico") << int(Qt::Key_Enter) << true;
}

} // namespace

class Teclado : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    // El mismo juego con el ratón y con el teclado deja la misma vista y las mismas cajas,
    // paso a paso: barcos aceptados, uno rechazado por tocar a otro y tiros de los dos lados.
    void LasTeclasHacenLoMismoQueLosClics_data() { TeclasQuePulsan(); }

    void LasTeclasHacenLoMismoQueLosClics() {
        QFETCH(int, tecla);
        QFETCH(bool, numerico);
        Banco raton;
        Banco teclado;
        Teclista teclista(teclado);
        teclista.TecladoNumerico(numerico);
        QVERIFY(teclista.Activar());
        const auto iguales = [&] {
            return raton.ventana->Juego().Vista() == teclado.ventana->Juego().Vista() &&
                   raton.cajas->avisos == teclado.cajas->avisos;
        };
        const BarcoPropuesto tocaAlDe5{4, 1, 3, false};
        for (const BarcoPropuesto& barco :
             {FlotaEnLosBordes[0], tocaAlDe5, FlotaEnLosBordes[1], FlotaEnLosBordes[2],
              FlotaEnLosBordes[3], FlotaEnLosBordes[4]}) {
            raton.PonerFlota({barco});
            QVERIFY(teclista.PonerBarco(barco, Qt::Key(tecla)));
            QVERIFY(iguales());
        }
        QCOMPARE(int(teclado.estado().BarcosPuestos), 5);
        QCOMPARE(teclado.cajas->avisos.size(), std::size_t{1}); // el rechazo
        QCOMPARE(teclado.c().Label2[NumeroDeCelda(9, 9)]->text(), QString(" 1"));

        for (Banco* banco : {&raton, &teclado}) {
            GuionFlotaMaquina(*banco->azar);
            banco->ventana->TickTimer1();
        }
        // Un acierto, un agua y un tiro repetido, con la respuesta de la computadora entre
        // medio.
        for (const auto [celda, fila, columna] :
             {std::array{0, 4, 4}, std::array{11, 4, 6}, std::array{11, 6, 6}}) {
            for (Banco* banco : {&raton, &teclado}) {
                banco->azar->AgregarTiroAlAzar(fila, columna);
            }
            raton.ClicMaquina(celda);
            QVERIFY(teclista.Pulsar(Flota::Maquina, celda, Qt::Key(tecla)));
            QVERIFY(iguales());
            raton.TurnoDeLaMaquina();
            teclado.TurnoDeLaMaquina();
            QVERIFY(iguales());
        }
        QCOMPARE(int(teclado.estado().AciertosJugador), 1);
        QCOMPARE(int(teclado.estado().TirosMaquina), 3);
    }

    // Una partida de principio a fin sin el ratón, con los temporizadores movidos por sus
    // manejadores.
    void UnaPartidaEnteraConElTeclado() {
        Banco banco;
        Teclista teclista(banco);
        QVERIFY(teclista.Activar());
        for (const BarcoPropuesto& barco : FlotaEnLosBordes) {
            QVERIFY(teclista.PonerBarco(barco));
        }
        QCOMPARE(banco.c().lblEstado->text(), Q(textos::TuTurno));
        GuionFlotaMaquina(*banco.azar);
        banco.ventana->TickTimer1();
        QVERIFY(!banco.c().Timer1->isActive());
        for (int k : CeldasFlotaMaquina) {
            QCOMPARE(int(banco.estado().TurnoJugador), 7);
            QVERIFY(teclista.Pulsar(Flota::Maquina, k));
            banco.TurnoDeLaMaquina();
        }
        QVERIFY(banco.estado().JuegoTerminado);
        QCOMPARE(int(banco.estado().AciertosJugador), 15);
        QCOMPARE(banco.cajas->avisos.back(),
                 (Aviso{std::string(textos::HePerdido), std::string(textos::TituloHasGanado),
                        Icono::Informacion}));
        QVERIFY(banco.terminadas == 0);
    }

    void ElCursorSoloSeVeConElTeclado() {
        Banco banco;
        Teclista teclista(banco);
        QVERIFY(teclista.Activar());
        auto& c = banco.c();
        // Al abrir, el foco ya está en la rejilla del jugador, sin marco.
        QVERIFY(teclista.Donde());
        QCOMPARE(teclista.Donde()->bando, Flota::Jugador);
        QVERIFY(!Cursor(banco).Visible());

        teclista.Tecla(Qt::Key_Right);
        QVERIFY(MarcoEn(banco, c.Label2[1]));
        // Un clic, en una celda o en cualquier otro control, lo esconde; el foco no se mueve.
        banco.ClicJugador(55);
        QVERIFY(!Cursor(banco).Visible());
        QCOMPARE(teclista.Donde()->celda, 1);
        teclista.Tecla(Qt::Key_Down);
        QVERIFY(MarcoEn(banco, c.Label2[11]));
        banco.Clic(c.Label6);
        QVERIFY(!Cursor(banco).Visible());

        // Tab pasa a la otra rejilla con el marco a la vista, y de allí a las casillas, donde
        // el marco no está.
        teclista.Tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(teclista.Donde()->bando, Flota::Maquina);
        QVERIFY(MarcoEn(banco, c.Label1[0]));
        teclista.Tecla(Qt::Key_Tab);
        QVERIFY(MarcoEn(banco, c.Label2[11]));
        teclista.Tecla(Qt::Key_Tab);
        QVERIFY(!teclista.Donde());
        QVERIFY(!Cursor(banco).Visible());
        QVERIFY(teclista.TabHasta([&] { return teclista.Donde().has_value(); }));
        QVERIFY(Cursor(banco).Visible());
    }

    // Al abrir, el foco está en una celda sin marco: la barra o Intro solo muestran el marco, y
    // la siguiente pulsa. Tras un clic del ratón, que lo esconde, vuelve a ser así.
    void SinElMarcoLaTeclaSoloLoMuestra_data() { TeclasQuePulsan(); }

    void SinElMarcoLaTeclaSoloLoMuestra() {
        QFETCH(int, tecla);
        Banco banco;
        Teclista teclista(banco);
        QVERIFY(teclista.Activar());
        auto& c = banco.c();
        QVERIFY(!Cursor(banco).Visible());

        teclista.Tecla(Qt::Key(tecla));
        QCOMPARE(int(banco.estado().BarcosPuestos), 0);
        QVERIFY(MarcoEn(banco, c.Label2[0]));
        teclista.Tecla(Qt::Key(tecla));
        QCOMPARE(int(banco.estado().BarcosPuestos), 1);
        QCOMPARE(c.Label2[0]->text(), QString(" 1"));

        // Con el marco escondido, la tecla sobre el barco de la celda 0 no lleva a la negativa.
        banco.ClicJugador(55);
        QCOMPARE(int(banco.estado().BarcosPuestos), 2);
        QVERIFY(!Cursor(banco).Visible());
        teclista.Tecla(Qt::Key(tecla));
        QVERIFY(MarcoEn(banco, c.Label2[0]));
        QCOMPARE(banco.TextosDeCajas(), std::vector<std::string>{});
        QCOMPARE(int(banco.estado().BarcosPuestos), 2);
    }

    // Con un lector de pantalla escuchando, el lector ya dijo la celda al llegar el foco: la
    // tecla hace enseguida lo que haría con el marco a la vista, y lo muestra.
    void ConUnLectorLaTeclaActuaEnseguida_data() { TeclasQuePulsan(); }

    void ConUnLectorLaTeclaActuaEnseguida() {
        QFETCH(int, tecla);
        Banco banco;
        Teclista teclista(banco);
        QVERIFY(teclista.Activar());
        auto& c = banco.c();
        banco.ventana->findChild<CursorTeclado*>()->LectorEscucha([] { return true; });
        QVERIFY(!Cursor(banco).Visible());

        teclista.Tecla(Qt::Key(tecla));
        QCOMPARE(int(banco.estado().BarcosPuestos), 1);
        QCOMPARE(c.Label2[0]->text(), QString(" 1"));
        QVERIFY(MarcoEn(banco, c.Label2[0]));

        // Tras un clic del ratón, igual.
        banco.ClicJugador(55);
        QVERIFY(!Cursor(banco).Visible());
        teclista.Tecla(Qt::Key_Down);
        teclista.Tecla(Qt::Key_Down);
        banco.ClicJugador(99); // el barco de 3 no entra: una caja, y el marco se esconde
        QVERIFY(!Cursor(banco).Visible());
        teclista.Tecla(Qt::Key(tecla));
        QCOMPARE(int(banco.estado().BarcosPuestos), 3);
        QCOMPARE(c.Label2[20]->text(), QString(" 3"));
        QVERIFY(MarcoEn(banco, c.Label2[20]));
    }

    // En el borde el cursor se queda; con Ctrl o Alt las flechas y la barra no son del cursor, y
    // la barra mantenida no repite el clic.
    void LosBordesYLasTeclasQueNoSonDelCursor() {
        Banco banco;
        Teclista teclista(banco);
        QVERIFY(teclista.Activar());
        struct Caso {
            int desde;
            Qt::Key tecla;
            int hasta;
        };
        for (const Caso& caso :
             {Caso{0, Qt::Key_Up, 0}, Caso{0, Qt::Key_Left, 0}, Caso{9, Qt::Key_Right, 9},
              Caso{99, Qt::Key_Down, 99}, Caso{90, Qt::Key_Left, 90}, Caso{45, Qt::Key_Up, 35}}) {
            QVERIFY(teclista.IrA(Flota::Jugador, caso.desde));
            teclista.Tecla(caso.tecla);
            QCOMPARE(teclista.Donde()->celda, caso.hasta);
            QVERIFY(MarcoEn(banco, banco.c().Label2[caso.hasta]));
        }
        teclista.Tecla(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(teclista.Donde()->celda, 35);
        teclista.Tecla(Qt::Key_Space, Qt::AltModifier);
        QCOMPARE(int(banco.estado().BarcosPuestos), 0);

        QKeyEvent repetida(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                           true);
        QApplication::sendEvent(teclista.Foco(), &repetida);
        QCOMPARE(int(banco.estado().BarcosPuestos), 0);
        teclista.Tecla(Qt::Key_Space);
        QCOMPARE(int(banco.estado().BarcosPuestos), 1);
        QCOMPARE(banco.c().Label2[35]->text(), QString(" 1"));
    }

    // Con el cursor sobre una celda, F1, F8, F12 y F4 hacen lo de sus menús y no mueven el
    // cursor.
    void LasTeclasDeFuncionSiguenIgual() {
        Banco banco;
        Teclista teclista(banco);
        QVERIFY(teclista.Activar());
        QVERIFY(teclista.IrA(Flota::Jugador, 23));
        const VistaJuego antes = banco.ventana->Juego().Vista();

        teclista.Tecla(Qt::Key_F1);
        QCOMPARE(banco.cajas->avisos.size(), std::size_t{6});
        teclista.Tecla(Qt::Key_F8);
        QCOMPARE(banco.cajas->avisos.size(), std::size_t{14});
        QVERIFY(banco.ventana->Juego().Vista() == antes);
        QCOMPARE(teclista.Donde()->celda, 23);
        QVERIFY(MarcoEn(banco, banco.c().Label2[23]));

        teclista.Tecla(Qt::Key_F12);
        auto* acerca = banco.ventana->findChild<ui::frmAbout*>();
        QVERIFY(acerca && acerca->isVisible());
        acerca->close();
        QVERIFY(teclista.Activar());
        QCOMPARE(teclista.Donde()->celda, 23);

        QCOMPARE(banco.terminadas, 0);
        teclista.Tecla(Qt::Key_F4);
        QCOMPARE(banco.terminadas, 1);
    }
};

QTEST_MAIN(Teclado)
#include "Teclado_test.moc"
