// Partidas enteras jugadas con clics en las celdas y tics de los temporizadores, hasta que gana
// uno de los dos: lo que la ventana muestra al final y por el camino.
#include "AvisosSinPantalla.h"
#include "Banco.h"
#include "game/Textos.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    // Qué cajas trae cada tiro y qué texto muestra cada celda lo prueban las reglas; aquí, que
    // la casilla Check2 llega a las reglas y que las rejillas y los temporizadores muestran el
    // final.
    void GanaElJugador() {
        Banco banco;
        banco.Clic(banco.c().Check2); // antes de que la computadora ponga su flota
        banco.EmpezarCombate();
        for (int k : CeldasFlotaMaquina) {
            QCOMPARE(int(banco.estado().TurnoJugador), 7);
            banco.ClicMaquina(k);
            banco.TurnoDeLaMaquina();
        }
        QVERIFY(banco.estado().JuegoTerminado);
        QCOMPARE(Q(banco.cajas->avisos.back().Texto), Q(textos::HePerdido));
        QVERIFY(!banco.c().Timer1->isActive());
        QVERIFY(!banco.c().Timer2->isActive());
        QCOMPARE(CeldasCon(banco.c().Label1, Fondo::Rojo), 15);
        QCOMPARE(CeldasCon(banco.c().Label1, Fondo::Azul), 0);
        QCOMPARE(banco.c().Label1[1]->text(), QString(" 5"));
        QCOMPARE(banco.c().Label1[30]->text(), QString("4"));
        // Un clic posterior no devuelve el turno a la computadora.
        const QStringList antes = banco.Textos(banco.c().Label1);
        banco.ClicMaquina(77);
        QCOMPARE(banco.Textos(banco.c().Label1), antes);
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

    // Una flota de la computadora al azar, en difícil, y un jugador que tira celda por celda
    // hasta que la partida termina: tras cada turno las marcas de las rejillas cuadran con las
    // cuentas. Que toda partida termine, con cualquier semilla, lo prueban las reglas.
    void LasRejillasCuadranConLasCuentasHastaElFin() {
        Banco banco(42);
        banco.Clic(banco.c().chkDificultad);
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
    }
};

QTEST_MAIN(PartidaCompleta)
#include "PartidaCompleta_test.moc"
