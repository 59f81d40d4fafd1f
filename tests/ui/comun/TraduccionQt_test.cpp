// Los textos propios de Qt en castellano aunque el sistema hable otro idioma: el botón de cada
// caja y el menú de un cuadro de texto.
#include "AvisosSinPantalla.h"
#include "ui/comun/TraduccionQt.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <memory>

class PruebaTraduccionQt : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zefrona::prueba::CallarAvisosSinPantalla(); }

    void LosTextosDeQtSalenEnCastellano() {
        // La prueba corre con el idioma del sistema en C: nada más que la traducción cambia.
        QCOMPARE(QMessageBox(QMessageBox::Warning, "t", "x", QMessageBox::Ok)
                     .button(QMessageBox::Ok)
                     ->text(),
                 QString("OK"));
        QVERIFY(zefrona::ui::CargarTraduccionDeQt(*qApp));

        QMessageBox caja(QMessageBox::Warning, "La máquina dice:", "Te dí", QMessageBox::Ok);
        QCOMPARE(caja.button(QMessageBox::Ok)->text(), QString("Aceptar"));

        QLineEdit texto;
        std::unique_ptr<QMenu> menu(texto.createStandardContextMenu());
        QStringList elementos;
        for (const QAction* accion : menu->actions()) {
            if (!accion->isSeparator()) {
                elementos << accion->text().split('\t').first();
            }
        }
        QCOMPARE(elementos.first(), QString("&Deshacer"));
        QVERIFY2(elementos.contains("Cor&tar"), qPrintable(elementos.join(", ")));
    }
};

QTEST_MAIN(PruebaTraduccionQt)
#include "TraduccionQt_test.moc"
