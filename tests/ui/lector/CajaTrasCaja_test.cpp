// Las cajas de mensajes de verdad como las lee un lector de pantalla: una alerta que se llama
// como su título seguido de su texto (lo que Orca muestra de ella en la línea braille) y cuyo
// texto para leer es el de la caja, aunque tenga menos de tres palabras, sin repetirlo en una
// descripción.
#include "AvisosSinPantalla.h"
#include "Lector.h"
#include "game/Textos.h"
#include "ui/comun/CajaQt.h"
#include "ui/lector/CajaTrasCaja.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>
#include <string>
#include <string_view>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

struct Leida {
    QAccessible::Role papel;
    QString nombre, valor, texto, descripcion, boton;
};

// Lee la caja abierta como un lector y la cierra.
void LeerYCerrar(Leida& leida) {
    auto* abierta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!abierta) {
        QTimer::singleShot(0, [&leida] { LeerYCerrar(leida); });
        return;
    }
    QAccessibleInterface* caja = Interfaz(abierta);
    leida = {caja->role(),
             caja->text(QAccessible::Name),
             Leer(abierta, QAccessible::Value),
             TextoLeido(abierta),
             Descripcion(abierta),
             Descripcion(abierta->buttons().front())};
    abierta->buttons().front()->click();
}

QString Q(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

} // namespace

class CajaTrasCajaTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zefrona::prueba::CallarAvisosSinPantalla(); }

    void UnaCajaEsUnaAlertaConSuTexto_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("titulo");
        namespace t = textos;
        const struct {
            std::string_view texto, titulo;
        } cajas[] = {
            {t::TeDi, t::TituloTeDi},
            {t::LeDiste, t::TituloLeDiste},
            {t::LoHundiste, t::TituloTeHabla},
            {t::TeLoHundi, t::TituloTeHabla},
            {t::HePerdido, t::TituloHasGanado},
            {t::TeGane, t::TituloTeGane},
            {t::BarcoNoEntra, t::TituloColocacion},
        };
        for (const auto& caja : cajas) {
            QTest::newRow(caja.texto.data()) << Q(caja.texto) << Q(caja.titulo);
        }
    }

    void UnaCajaEsUnaAlertaConSuTexto() {
        QFETCH(QString, texto);
        QFETCH(QString, titulo);
        QWidget ventana;
        QObject duenio;
        new ui::lector::CajaTrasCaja(duenio);
        ui::CajaQt cajas(&ventana);
        Leida leida;
        QTimer::singleShot(0, [&leida] { LeerYCerrar(leida); });
        cajas.Mostrar(Aviso{texto.toStdString(), titulo.toStdString(), Icono::Ninguno});
        QCOMPARE(leida.papel, QAccessible::AlertMessage);
        QCOMPARE(leida.nombre, NombreDeCaja(titulo, texto));
        QCOMPARE(leida.valor, texto);
        QCOMPARE(leida.texto, texto);
        QCOMPARE(leida.descripcion, QString());
        // Sola, la caja no lleva nada en su botón: el lector la lee entera al abrirse.
        QCOMPARE(leida.boton, QString());
    }
};

QTEST_MAIN(CajaTrasCajaTest)
#include "CajaTrasCaja_test.moc"
