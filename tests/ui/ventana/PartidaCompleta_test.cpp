// Partidas enteras jugadas con clics en las celdas y tics de los temporizadores, hasta que gana
// uno de los dos.
#include "Banco.h"
#include "game/Textos.h"

#include <algorithm>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

int CeldasCon(const Rejilla& rejilla, Fondo fondo) {
    return static_cast<int>(std::count_if(rejilla.begin(), rejilla.end(),
                                          [fondo](const Celda* c) { return c->Fondo() == fondo; }));
}

} // namespace

class PartidaCompleta : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepararAplicacion(); }

    void GanaElJugador_data() {
        QTest::addColumn<bool>("verTamano");
        QTest::newRow("con X") << false;
        QTest::newRow("con los tamaños") << true;
    }

    void GanaElJugador() {
        QFETCH(bool, verTamano);
        Banco banco;
        if (verTamano) {
            banco.Clic(banco.c().Check2); // antes de que la computadora ponga su flota
        }
        banco.EmpezarCombate();
        for (int k : CeldasFlotaMaquina) {
            QCOMPARE(int(banco.estado().TurnoJugador), 7);
            banco.ClicMaquina(k);
            banco.TurnoDeLaMaquina();
        }
        QVERIFY(banco.estado().JuegoTerminado);
        QCOMPARE(int(banco.estado().AciertosJugador), 15);
        const auto& avisos = banco.cajas->avisos;
        QVERIFY(avisos.size() >= 3);
        QCOMPARE(Q(avisos[avisos.size() - 3].Texto), Q(textos::LeDiste));
        QCOMPARE(Q(avisos[avisos.size() - 2].Texto), Q(textos::LoHundiste));
        QCOMPARE(avisos.back(), (Aviso{std::string(textos::HePerdido),
                                       std::string(textos::TituloHasGanado), Icono::Informacion}));
        QVERIFY(!banco.c().Timer1->isActive());
        QVERIFY(!banco.c().Timer2->isActive());
        QCOMPARE(CeldasCon(banco.c().Label1, Fondo::Rojo), 15);
        QCOMPARE(CeldasCon(banco.c().Label1, Fondo::Azul), 0);
        QCOMPARE(banco.c().Label1[1]->text(), verTamano ? QString(" 5") : QString("X"));
        QCOMPARE(banco.c().Label1[30]->text(), verTamano ? QString("4") : QString("X"));
        // Cada clic posterior repite el mensaje del ganador, y la computadora no juega más.
        const std::size_t cajas = avisos.size();
        banco.ClicMaquina(77);
        QCOMPARE(avisos.size(), cajas + 1);
        QCOMPARE(Q(avisos.back().Texto), Q(textos::HePerdido));
        QVERIFY(!banco.c().Timer2->isActive());
    }

    void GanaLaComputadora() {
        Banco banco;
        banco.Clic(banco.c().chkDificultad);
        banco.EmpezarCombate();
        int turnos = 0;
        for (; turnos < 300 && !banco.estado().JuegoTerminado; ++turnos) {
            banco.ClicMaquina(11); // agua, una y otra vez
            banco.TurnoDeLaMaquina();
        }
        QVERIFY2(banco.estado().JuegoTerminado, "la computadora termina por hundir la flota");
        QCOMPARE(int(banco.estado().AciertosMaquina), 15);
        QCOMPARE(banco.cajas->avisos.back(),
                 (Aviso{std::string(textos::TeGane), std::string(textos::TituloTeGane),
                        Icono::Informacion}));
        QCOMPARE(CeldasCon(banco.c().Label2, Fondo::Rojo), 15);
        QVERIFY(!banco.c().Timer2->isActive());
        QCOMPARE(int(banco.estado().TurnoJugador), 0);
        // Ya no se puede tirar.
        const QStringList antes = banco.Textos(banco.c().Label1);
        banco.ClicMaquina(12);
        QCOMPARE(banco.Textos(banco.c().Label1), antes);
    }

    // Flotas de la computadora al azar y un jugador que tira celda por celda: la partida
    // termina siempre, y lo que se ve en las rejillas cuadra con las cuentas.
    void TerminaConCualquierSemilla_data() {
        QTest::addColumn<quint64>("semilla");
        QTest::addColumn<bool>("alta");
        for (quint64 semilla : {1u, 2u, 3u, 42u, 2024u}) {
            for (bool alta : {false, true}) {
                const QByteArray nombre = QByteArray::number(semilla) + (alta ? " alta" : " baja");
                QTest::newRow(nombre.constData()) << semilla << alta;
            }
        }
    }

    void TerminaConCualquierSemilla() {
        QFETCH(quint64, semilla);
        QFETCH(bool, alta);
        Banco banco(semilla);
        if (alta) {
            banco.Clic(banco.c().chkDificultad);
        }
        banco.PonerFlota(FlotaJugadorInterior);
        banco.ventana->TickTimer1();
        QVERIFY(!banco.c().Timer1->isActive());
        for (int k = 0; k < CeldasPorRejilla && !banco.estado().JuegoTerminado; ++k) {
            QCOMPARE(int(banco.estado().TurnoJugador), 7);
            banco.ClicMaquina(k);
            banco.TurnoDeLaMaquina();
            QCOMPARE(CeldasCon(banco.c().Label1, Fondo::Rojo), int(banco.estado().AciertosJugador));
            QCOMPARE(CeldasCon(banco.c().Label2, Fondo::Rojo), int(banco.estado().AciertosMaquina));
            QCOMPARE(CeldasCon(banco.c().Label1, Fondo::Rojo) +
                         CeldasCon(banco.c().Label1, Fondo::Azul),
                     k + 1);
        }
        QVERIFY(banco.estado().JuegoTerminado);
        QVERIFY(banco.estado().AciertosJugador == 15 || banco.estado().AciertosMaquina == 15);
        const std::string& ultima = banco.cajas->avisos.back().Texto;
        QVERIFY(ultima == textos::HePerdido || ultima == textos::TeGane);
    }
};

QTEST_MAIN(PartidaCompleta)
#include "PartidaCompleta_test.moc"
