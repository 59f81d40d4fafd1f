// "System Info..." con las piezas de verdad de un sistema sin registro de Windows: un programa
// de mentira en PATH se encuentra y se arranca; sin ninguno aparece el aviso, una vez con
// QMessageBox de verdad.
#include "AvisosSinPantalla.h"
#include "CerradorDeCajas.h"
#include "DiscoFalso.h"
#include "Dobles.h"
#include "ui/acerca/frmAbout.h"
#include "ui/comun/Recursos.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

using zefrona::prueba::CerradorDeCajas;
using zefrona::ui::frmAbout;

namespace {

// Un cuadro con todas las piezas de verdad menos las cajas, que anotan.
std::pair<QPointer<frmAbout>, std::vector<zefrona::Aviso>*> CuadroQueAnota(QWidget* principal) {
    // Only the boxes are filled in; the pieces left empty are the ones the dialog provides for
    // itself.
    frmAbout::Piezas piezas;
    auto cajas = std::make_unique<zefrona::prueba::CajaGrabadora>();
    // Taken before the move. Moving the unique_ptr changes the owner but not the address, so the
    // pointer is good for as long as the dialog keeps its boxes.
    auto* avisos = &cajas->avisos;
    piezas.cajas = std::move(cajas);
    QPointer<frmAbout> cuadro = new frmAbout(principal, std::move(piezas));
    cuadro->show();
    return {cuadro, avisos};
}

void Pulsar(frmAbout* cuadro) {
    // The button is found by its object name, so renaming it in the dialog would leave this with a
    // null pointer.
    QTest::mouseClick(cuadro->findChild<QPushButton*>("cmdSysInfo"), Qt::LeftButton);
}

} // namespace

// PATH belongs to the whole process: it is saved once at the start, each test sets its own, and
// cleanup restores it after each one, even a failed one.
class PruebaSistemaReal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        zefrona::ui::CargarRecursos();
        pathOriginal_ = qgetenv("PATH");
        QVERIFY(carpeta_.isValid());
    }

    void cleanup() {
        qputenv("PATH", pathOriginal_);
        // A dialog or box left open would disturb the next test, so any visible window other than
        // principal_ is a failure.
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            QVERIFY2(!ventana->isVisible() || ventana == &principal_,
                     qPrintable(ventana->windowTitle()));
        }
    }

    void UnProgramaEnPathSeArranca() {
        // Blancos y signos de un intérprete de órdenes en la ruta: se arranca tal cual, sin él.
        const QString bin = carpeta_.filePath("bin con blancos; y $(signos) & 'comillas'");
        const QString marca = carpeta_.filePath("arrancado");
        QVERIFY(QDir().mkpath(bin));
        QFile programa(bin + "/hardinfo");
        QVERIFY(programa.open(QIODevice::WriteOnly));
        // The script writes the number of arguments it received into the marker file, which shows
        // both that it ran and how it was called.
        programa.write("#!/bin/sh\necho \"$#\" > '" + marca.toLocal8Bit() + "'\n");
        // Closing writes out the content and releases the file; Linux can refuse to run a file
        // that is still open for writing.
        programa.close();
        QVERIFY(programa.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("PATH", bin.toLocal8Bit());

        const auto [cuadro, avisos] = CuadroQueAnota(&principal_);

        std::string ruta;
        // Asks the dialog directly first, so a failure tells a wrong search apart from a wrong
        // launch.
        QVERIFY(cuadro->GetKeyValue(0x80000002u, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                                    "PATH", ruta));
        QCOMPARE(QString::fromStdString(ruta), bin + "/hardinfo");

        Pulsar(cuadro);

        QVERIFY(avisos->empty());
        // Arranca sin esperar: su marca aparece cuando el programa corre, sin argumentos.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marca), 10000);
        QFile escrito(marca);
        // The shell creates the file before echo writes to it, so it may exist and still be empty.
        // The result of open is discarded and only the size decides, because later rounds find the
        // file already open.
        QTRY_VERIFY_WITH_TIMEOUT((escrito.open(QIODevice::ReadOnly), escrito.size() > 0), 10000);
        // Zero arguments: the blanks in the path did not split it into a program and its
        // parameters. trimmed removes the newline added by echo.
        QCOMPARE(escrito.readAll().trimmed(), QByteArray("0"));
        QVERIFY(cuadro->isVisible());
        cuadro->close();
    }

    void SinProgramaEnPathAvisa() {
        // This folder is never created, so PATH leads to no program at all.
        qputenv("PATH", carpeta_.filePath("vacia").toLocal8Bit());
        const auto [cuadro, avisos] = CuadroQueAnota(&principal_);

        Pulsar(cuadro);

        QCOMPARE(avisos->size(), std::size_t(1));
        QCOMPARE(avisos->front().Texto,
                 std::string("System Information Is Unavailable At This Time"));
        QVERIFY(cuadro->isVisible());
        cuadro->close();
    }

    void ElAvisoDeVerdadNoTieneTituloNiIcono() {
        qputenv("PATH", carpeta_.filePath("vacia").toLocal8Bit());
        QPointer<frmAbout> cuadro = frmAbout::Mostrar(&principal_);
        // Must exist before the click: a modal box holds up the click until something closes it.
        CerradorDeCajas cerrador;

        Pulsar(cuadro);

        QCOMPARE(cerrador.vistas.size(), 1);
        const auto& vista = cerrador.vistas.front();
        QCOMPARE(vista.texto, QString("System Information Is Unavailable At This Time"));
        QCOMPARE(vista.titulo, QString());
        QCOMPARE(vista.icono, QMessageBox::NoIcon);
        QCOMPARE(vista.botones, 1);
        QVERIFY(cuadro && cuadro->isVisible());
        // No modal box remains, so the dialog can be used again after the warning.
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        cuadro->close();
    }

private:
    QByteArray pathOriginal_;
    QTemporaryDir carpeta_;
    // Parent of the dialogs, which are destroyed with it at the latest. As a widget it needs the
    // QApplication that QTEST_MAIN creates before this object.
    QWidget principal_;
};

QTEST_MAIN(PruebaSistemaReal)
#include "SistemaReal_test.moc"
