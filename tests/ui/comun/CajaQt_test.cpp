// Cada caja del juego tal como sale en pantalla: una QMessageBox de verdad con el texto, el
// título y el icono de la tabla de textos esperados, y un solo botón.
#include "TextosEsperados.h"
#include "ui/comun/CajaQt.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <map>

namespace {

struct CajaVista {
    QString titulo;
    QString texto;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    int botones = 0;
};

// Anota la caja modal que aparece y la cierra con Enter.
class Cerrador : public QObject {
public:
    Cerrador() {
        connect(&sondeo_, &QTimer::timeout, this, &Cerrador::Sondear);
        sondeo_.start(10);
    }

    QList<CajaVista> vistas;

private:
    void Sondear() {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || caja == ultima_ || !caja->isVisible()) {
            return;
        }
        ultima_ = caja;
        vistas.append(
            {caja->windowTitle(), caja->text(), caja->icon(), int(caja->buttons().size())});
        QTest::keyClick(caja, Qt::Key_Return);
    }

    QTimer sondeo_;
    QPointer<QMessageBox> ultima_;
};

} // namespace

class CajaQtTest : public QObject {
    Q_OBJECT

private slots:
    void CadaCajaSaleConSuTextoTituloEIcono() {
        // El código de cada icono y cómo se ve.
        const std::map<int, QMessageBox::Icon> iconos{{0, QMessageBox::NoIcon},
                                                      {16, QMessageBox::Critical},
                                                      {48, QMessageBox::Warning},
                                                      {64, QMessageBox::Information}};
        Cerrador cerrador;
        zefrona::ui::CajaQt cajas(nullptr);
        const auto& todas = zefrona::prueba::esperado::TodasLasCajas;
        for (const zefrona::Aviso& aviso : todas) {
            cajas.Mostrar(aviso);
        }

        QCOMPARE(cerrador.vistas.size(), qsizetype(todas.size()));
        for (qsizetype i = 0; i < cerrador.vistas.size(); ++i) {
            const zefrona::Aviso& aviso = todas[std::size_t(i)];
            const CajaVista& vista = cerrador.vistas[i];
            const QString esperado = QString::fromStdString(aviso.Texto);
            QCOMPARE(vista.texto, esperado);
            // Sin título propio, el sistema pone el del programa.
            QCOMPARE(vista.titulo, QString::fromStdString(aviso.Titulo.value_or("")));
            QCOMPARE(vista.icono, iconos.at(static_cast<int>(aviso.Icono)));
            QCOMPARE(vista.botones, 1);
        }
    }

    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QVERIFY2(!w->isVisible(), qPrintable(w->windowTitle()));
        }
    }
};

QTEST_MAIN(CajaQtTest)
#include "CajaQt_test.moc"
