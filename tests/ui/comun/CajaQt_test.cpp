// Las cajas de mensajes de verdad, vistas por un lector de pantalla: una caja cerrada sigue viva
// un rato, escondida, porque el lector todavía pregunta por ella, y una caja no avisa cambios de
// texto de objetos que no tienen texto que leer.
#include "Oyente.h"
#include "ui/comun/CajaQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QtTest>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

// Cierra cada caja que se abra y se queda con ella.
class Cerradora {
public:
    void Esperar() {
        QTimer::singleShot(0, [this] { Cerrar(); });
    }

    QList<QPointer<QMessageBox>> cajas;

private:
    void Cerrar() {
        auto* abierta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!abierta) {
            Esperar();
            return;
        }
        cajas << abierta;
        abierta->buttons().front()->click();
    }
};

// Un estilo como el de los escritorios que dejan elegir con el ratón el texto de una caja.
class TextoElegible final : public QProxyStyle {
public:
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* devuelto) const override {
        if (pista == SH_MessageBox_TextInteractionFlags) {
            return Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse;
        }
        return QProxyStyle::styleHint(pista, opcion, control, devuelto);
    }
};

} // namespace

class CajaQtTest : public QObject {
    Q_OBJECT

private slots:
    // Las últimas cajas cerradas siguen vivas y escondidas; las más viejas se van, y las que
    // quedan se van con las cajas del juego.
    void LasCajasCerradasSiguenVivasUnRato() {
        const int cuantas = static_cast<int>(ui::CajaQt::CerradasVivas) + 3;
        Cerradora cerradora;
        {
            ui::CajaQt cajas(nullptr);
            for (int i = 0; i < cuantas; ++i) {
                cerradora.Esperar();
                cajas.Mostrar(Aviso{"Te dí", "La máquina dice:", Icono::Exclamacion});
            }
            QCOMPARE(cerradora.cajas.size(), cuantas);
            for (int i = 0; i < cuantas; ++i) {
                const bool viva = i >= 3;
                QCOMPARE(!cerradora.cajas[i].isNull(), viva);
                if (viva) {
                    QVERIFY(!cerradora.cajas[i]->isVisible());
                }
            }
        }
        for (const QPointer<QMessageBox>& caja : cerradora.cajas) {
            QVERIFY(caja.isNull());
        }
    }

    // Aunque el estilo deje elegir el texto de las cajas, el rótulo de la caja no se vuelve un
    // documento que avise cambios de texto sin tener texto que leer.
    void LaCajaNoAvisaTextoDeUnObjetoSinTexto() {
        QApplication::setStyle(new TextoElegible);
        Oyente oido;
        Cerradora cerradora;
        ui::CajaQt cajas(nullptr);
        for (const char* texto : {"Te dí", "Le diste a mi barco"}) {
            cerradora.Esperar();
            cajas.Mostrar(Aviso{texto, "La máquina dice:", Icono::Exclamacion});
        }
        QCOMPARE(cerradora.cajas.size(), 2);
        QCOMPARE(oido.sinTexto, QStringList{});
    }
};

QTEST_MAIN(CajaQtTest)
#include "CajaQt_test.moc"
