// El aviso para el lector de pantalla: cada frase que se le pide es un anuncio, uno solo, que
// sale cuando el programa vuelve a esperar eventos; si antes se abre una caja, la caja se lleva
// la frase y la dice antes que su título, y el aviso ya no la anuncia.
#include "AvisosSinPantalla.h"
#include "Banco.h"
#include "Lector.h"
#include "Oyente.h"
#include "ui/comun/CajaQt.h"
#include "ui/lector/Anunciador.h"
#include "ui/lector/CajaTrasCaja.h"

#include <QApplication>
#include <QMessageBox>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;
using ui::lector::Anunciador;

namespace {

// Lo que el aviso tiene pendiente sale al volver al bucle de eventos.
void VolverAlBucle() {
    QCoreApplication::sendPostedEvents();
}

Anunciador* AvisoDe(QWidget& ventana) {
    return ventana.findChild<Anunciador*>(QStringLiteral("anunciador"));
}

// Cierra cada caja que se abra, tras anotar cómo se llama para el lector.
class Lectora {
public:
    void Esperar() {
        QTimer::singleShot(0, [this] { LeerYCerrar(); });
    }

    QStringList nombres;

private:
    void LeerYCerrar() {
        auto* abierta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!abierta) {
            Esperar();
            return;
        }
        nombres << LeidoDeCaja(abierta);
        abierta->buttons().front()->click();
    }
};

} // namespace

class AnunciadorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    void CadaFraseEsUnAnuncio_data() {
        QTest::addColumn<QStringList>("frases");
        QTest::addColumn<QStringList>("anuncios");
        QTest::newRow("una") << QStringList{"Tu turno"} << QStringList{"Tu turno"};
        QTest::newRow("dos seguidas, en orden")
            << QStringList{"Mi turno", "Mi tiro es:"} << QStringList{"Mi turno", "Mi tiro es:"};
        QTest::newRow("la misma dos veces")
            << QStringList{"Borde", "Borde"} << QStringList{"Borde", "Borde"};
        QTest::newRow("vacía") << QStringList{""} << QStringList{};
        QTest::newRow("vacía entre dos") << QStringList{"a", "", "b"} << QStringList{"a", "b"};
    }

    // Nada sale mientras el manejador que las pide sigue en marcha; al volver, un anuncio por
    // frase. El nombre del aviso es siempre la última frase.
    void CadaFraseEsUnAnuncio() {
        QFETCH(QStringList, frases);
        QFETCH(QStringList, anuncios);
        QWidget ventana;
        auto* aviso = new Anunciador(ventana);
        ventana.show();
        Oyente oido;
        for (const QString& frase : frases) {
            aviso->Decir(frase);
        }
        QCOMPARE(oido.Tomar(aviso), QStringList{});
        if (!anuncios.isEmpty()) {
            QCOMPARE(LeidoDelAviso(aviso), anuncios.back());
        }
        VolverAlBucle();
        QCOMPARE(oido.Tomar(aviso), anuncios);
        VolverAlBucle();
        QCOMPARE(oido.Tomar(aviso), QStringList{});
    }

    // La frase es el texto de un rótulo dentro del aviso, y el aviso no tiene nombre: Orca
    // muestra en la línea braille solo los rótulos de un aviso, y dice además su nombre. Con la
    // frase en el nombre la línea queda en blanco; en los dos, se oye dos veces.
    void LaFraseEsElRotuloDelAviso() {
        QWidget ventana;
        auto* aviso = new Anunciador(ventana);
        ventana.show();
        aviso->Decir(QStringLiteral("Mi tiro es: 6,3. Le erré."));
        VolverAlBucle();
        QAccessibleInterface* interfaz = Interfaz(aviso);
        QCOMPARE(interfaz->text(QAccessible::Name), QString());
        QCOMPARE(interfaz->childCount(), 1);
        QAccessibleInterface* rotulo = interfaz->child(0);
        QCOMPARE(rotulo->role(), QAccessible::StaticText);
        QCOMPARE(rotulo->text(QAccessible::Name), QString("Mi tiro es: 6,3. Le erré."));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Orca toma los rótulos que se ven.
        QVERIFY(!rotulo->state().invisible);
#endif
    }

    // Una caja que se abre antes de que el aviso hable se lleva lo que faltaba decir y lo dice
    // antes que su título; el aviso no lo anuncia nunca. Una caja sin nada pendiente se llama
    // como su título, y lo que se pide después de ella sale como siempre.
    void LaCajaSeLlevaLoQueFaltaDecir() {
        QWidget ventana;
        auto* aviso = new Anunciador(ventana);
        ventana.show();
        QObject duenio;
        new ui::lector::CajaTrasCaja(duenio);
        ui::CajaQt cajas(&ventana);
        Oyente oido;
        Lectora lectora;

        aviso->Decir(QStringLiteral("Mi turno"));
        aviso->Decir(QStringLiteral("Mi tiro es: 2,3"));
        lectora.Esperar();
        cajas.Mostrar(Aviso{"Te dí", "La máquina dice:", Icono::Exclamacion});
        lectora.Esperar();
        cajas.Mostrar(Aviso{"y encima te lo hundí", "La máquina te habla", Icono::Ninguno});
        VolverAlBucle();
        QCOMPARE(oido.Tomar(aviso), QStringList{});
        QCOMPARE(lectora.nombres,
                 (QStringList{
                     LeidoDeCaja(PalabrasDeCaja("La máquina dice:", "Te dí",
                                                "Mi turno. Mi tiro es: 2,3. ")),
                     LeidoDeCaja(PalabrasDeCaja("La máquina te habla", "y encima te lo hundí"))}));

        aviso->Decir(QStringLiteral("Tu turno"));
        VolverAlBucle();
        QCOMPARE(oido.Tomar(aviso), QStringList{"Tu turno"});
    }

    // En la ventana del juego cada paso que cambia lo que se ve se anuncia una vez, con la frase
    // que el aviso lleva por nombre; una flecha que solo mueve el cursor no se anuncia.
    void CadaPasoDelJuegoSeAnunciaUnaVez() {
        Banco banco;
        auto& c = banco.c();
        Anunciador* aviso = AvisoDe(*banco.ventana);
        QVERIFY(aviso);
        Oyente oido;
        const auto unaVez = [&](const char* que, const std::function<void()>& paso) {
            paso();
            VolverAlBucle();
            const QStringList oidos = oido.Tomar(aviso);
            QVERIFY2(oidos == QStringList{LeidoDelAviso(aviso)},
                     qPrintable(QStringLiteral("%1: %2").arg(que, oidos.join(" | "))));
        };

        unaVez("el primer tic", [&] { banco.ventana->TickTimer1(); });
        QCOMPARE(LeidoDelAviso(aviso),
                 QString("Ubique los cinco barcos en el tablero de la derecha"));
        unaVez("un barco", [&] { banco.ClicJugador(11); });
        unaVez("una flecha contra el borde", [&] { QTest::keyClick(c.Label2[0], Qt::Key_Up); });
        QTest::keyClick(c.Label2[0], Qt::Key_Down);
        VolverAlBucle();
        QCOMPARE(oido.Tomar(aviso), QStringList{});

        for (const auto& barco : {BarcoPropuesto{2, 3, 1, true}, BarcoPropuesto{3, 5, 1, true},
                                  BarcoPropuesto{4, 7, 1, true}, BarcoPropuesto{5, 9, 1, true}}) {
            unaVez("otro barco", [&] { banco.PonerFlota({barco}); });
        }
        GuionFlotaMaquina(*banco.azar);
        banco.ventana->TickTimer1();
        VolverAlBucle();
        oido.Tomar(aviso);
        unaVez("un tiro", [&] { banco.ClicMaquina(77); });
        banco.azar->AgregarTiroAlAzar(4, 6);
        for (const char* tic :
             {"el anuncio del tiro", "el tiro", "la pausa", "el turno de vuelta"}) {
            if (QString(tic) == "la pausa") {
                banco.TickTimer2();
                VolverAlBucle();
                QCOMPARE(oido.Tomar(aviso), QStringList{});
                continue;
            }
            unaVez(tic, [&] { banco.TickTimer2(); });
        }
    }

    // La computadora toca un barco: su tiro se oye antes que su caja, dentro de la caja misma,
    // y no en un anuncio aparte que el lector diría después de ella.
    void ElTiroDeLaComputadoraSeOyeAntesQueSuCaja() {
        Form1::Piezas piezas;
        auto azar = std::make_unique<AzarConGuion>(7);
        AzarConGuion& guion = *azar;
        piezas.azar = std::move(azar);
        piezas.bomba = std::make_unique<BombaGrabadora>();
        piezas.reloj = [] { return 0.0; };
        piezas.terminar = [] {};
        Form1 ventana(std::move(piezas));
        ventana.show();
        auto& c = ventana.Controles();
        for (const auto& barco : FlotaJugadorInterior) {
            Banco::Clic(c.Option[barco.tamano - 1]);
            Banco::Clic(c.Label2[NumeroDeCelda(barco.fila, barco.columna)]);
        }
        GuionFlotaMaquina(guion);
        ventana.TickTimer1();
        Banco::Clic(c.Label1[77]);
        guion.AgregarTiroAlAzar(1, 1); // el barco de 5 del jugador
        Anunciador* aviso = AvisoDe(ventana);
        ventana.TickTimer2();
        VolverAlBucle();
        Oyente oido;
        Lectora lectora;
        lectora.Esperar();
        ventana.TickTimer2();
        VolverAlBucle();
        QCOMPARE(lectora.nombres, QStringList{LeidoDeCaja(PalabrasDeCaja(
                                      "La máquina dice:", "Te dí", "Mi tiro es: 1,1. "))});
        QCOMPARE(oido.Tomar(aviso), QStringList{LeidoDelAviso(aviso)});
        QVERIFY(!LeidoDelAviso(aviso).contains(QStringLiteral("Mi tiro es")));
    }
};

QTEST_MAIN(AnunciadorTest)
#include "Anunciador_test.moc"
