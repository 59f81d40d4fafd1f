// Cada caja del juego tal como sale en pantalla: una QMessageBox de verdad con el texto, el
// título y el icono de la tabla de textos esperados, y un solo botón. Y vista por un lector de
// pantalla: una caja cerrada sigue viva un rato, escondida, porque el lector todavía pregunta por
// ella, y una caja no avisa cambios de texto de objetos que no tienen texto que leer.
#include "AvisosSinPantalla.h"
#include "CerradorDeCajas.h"
#include "Oyente.h"
#include "TextosEsperados.h"
#include "ui/comun/CajaQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QtTest>
#include <cstddef>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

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
    void initTestCase() { zefrona::prueba::CallarAvisosSinPantalla(); }

    void CadaCajaSaleConSuTextoTituloEIcono() {
        // El código de cada icono y cómo se ve.
        const std::map<int, QMessageBox::Icon> iconos{{0, QMessageBox::NoIcon},
                                                      {16, QMessageBox::Critical},
                                                      {48, QMessageBox::Warning},
                                                      {64, QMessageBox::Information}};
        CerradorDeCajas cerrador;
        ui::CajaQt cajas(nullptr);
        const auto& todas = esperado::TodasLasCajas;
        for (const Aviso& aviso : todas) {
            cajas.Mostrar(aviso);
        }

        QCOMPARE(cerrador.vistas.size(), qsizetype(todas.size()));
        for (qsizetype i = 0; i < cerrador.vistas.size(); ++i) {
            const Aviso& aviso = todas[std::size_t(i)];
            const CajaVista& vista = cerrador.vistas[i];
            const QString esperado = QString::fromStdString(aviso.Texto);
            QCOMPARE(vista.texto, esperado);
            // Sin título propio, el sistema pone el del programa.
            QCOMPARE(vista.titulo, QString::fromStdString(aviso.Titulo.value_or("")));
            QCOMPARE(vista.icono, iconos.at(static_cast<int>(aviso.Icono)));
            QCOMPARE(vista.botones, 1);
        }
    }

    // Las últimas cajas cerradas siguen vivas y escondidas; las más viejas se van, y las que
    // quedan se van con las cajas del juego.
    void LasCajasCerradasSiguenVivasUnRato() {
        const int cuantas = static_cast<int>(ui::CajaQt::CerradasVivas) + 3;
        CerradorDeCajas cerrador;
        {
            ui::CajaQt cajas(nullptr);
            for (int i = 0; i < cuantas; ++i) {
                cajas.Mostrar(Aviso{"Te dí", "La máquina dice:", Icono::Exclamacion});
            }
            QCOMPARE(cerrador.cajas.size(), cuantas);
            for (int i = 0; i < cuantas; ++i) {
                const bool viva = i >= 3;
                QCOMPARE(!cerrador.cajas[i].isNull(), viva);
                if (viva) {
                    QVERIFY(!cerrador.cajas[i]->isVisible());
                }
            }
        }
        for (const QPointer<QMessageBox>& caja : cerrador.cajas) {
            QVERIFY(caja.isNull());
        }
    }

    // Aunque el estilo deje elegir el texto de las cajas, el rótulo de la caja no se vuelve un
    // documento que avise cambios de texto sin tener texto que leer. Va última: cambia el estilo.
    void LaCajaNoAvisaTextoDeUnObjetoSinTexto() {
        QApplication::setStyle(new TextoElegible);
        Oyente oido;
        CerradorDeCajas cerrador;
        ui::CajaQt cajas(nullptr);
        for (const char* texto : {"Te dí", "Le diste a mi barco"}) {
            cajas.Mostrar(Aviso{texto, "La máquina dice:", Icono::Exclamacion});
        }
        QCOMPARE(cerrador.cajas.size(), 2);
        QCOMPARE(oido.sinTexto, QStringList{});
    }

    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        }
    }
};

QTEST_MAIN(CajaQtTest)
#include "CajaQt_test.moc"
