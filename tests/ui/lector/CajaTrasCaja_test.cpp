// Las cajas de mensajes de verdad como las lee un lector de pantalla. Con Qt 6.4, una alerta que se
// llama como su título seguido de su texto (lo que Orca 43 muestra de ella en la línea braille) y
// cuyo texto para leer es el de la caja, aunque tenga menos de tres palabras, sin repetirlo en una
// descripción. Con Qt 6.8, una alerta sin nombre ni texto cuyo botón se llama como las palabras
// de la caja seguidas de su nombre de siempre (Orca 48 muestra en la línea solo el botón), y cuyo
// rótulo queda ligado al botón: un rótulo suelto de la caja Orca 48 lo lee al abrirla.
#include "AvisosSinPantalla.h"
#include "Lector.h"
#include "game/Textos.h"
#include "ui/comun/CajaQt.h"
#include "ui/lector/CajaTrasCaja.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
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
    QString nombre, valor, texto, descripcion, boton, nombreDelBoton;
    bool rotuloDelBoton;
};

// Lee la caja abierta como un lector y la cierra.
void LeerYCerrar(Leida& leida) {
    auto* abierta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!abierta) {
        QTimer::singleShot(0, [&leida] { LeerYCerrar(leida); });
        return;
    }
    QAccessibleInterface* caja = Interfaz(abierta);
    QAbstractButton* boton = abierta->buttons().front();
    auto* rotulo = abierta->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    leida = {caja->role(),
             caja->text(QAccessible::Name),
             Leer(abierta, QAccessible::Value),
             TextoLeido(abierta),
             Descripcion(abierta),
             Descripcion(boton),
             Nombre(boton),
             rotulo && rotulo->buddy() == boton};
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
        const QString palabras = PalabrasDeCaja(titulo, texto);
        QCOMPARE(leida.papel, QAccessible::AlertMessage);
        QCOMPARE(leida.nombre, NombreDeCaja(palabras));
        QCOMPARE(leida.descripcion, QString());
        QCOMPARE(leida.nombreDelBoton, NombreDeBotonDeCaja(palabras));
        // Sola, la caja no lleva nada en la descripción de su botón.
        QCOMPARE(leida.boton, QString());
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(leida.valor, texto);
        QCOMPARE(leida.texto, texto);
        QVERIFY(!leida.rotuloDelBoton);
#else
        QCOMPARE(leida.valor, QString());
        QCOMPARE(leida.texto, QString("(sin texto)"));
        QVERIFY(leida.rotuloDelBoton);
#endif
    }
};

QTEST_MAIN(CajaTrasCajaTest)
#include "CajaTrasCaja_test.moc"
