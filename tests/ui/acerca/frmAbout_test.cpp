// El cuadro "Acerca del autor" en pantalla: lugar y medidas, textos, cómo se abre y se cierra, y
// que "System Info..." avisa sin cerrarlo.
#include "DiscoFalso.h"
#include "Dobles.h"
#include "RegistroFalso.h"
#include "ui/acerca/frmAbout.h"
#include "ui/comun/PaginaWeb.h"
#include "ui/comun/Recursos.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

using zefrona::ui::frmAbout;

namespace {

// Un cuadro con registro, disco y cajas de mentira; guarda a mano lo que el cuadro se queda.
struct CuadroDePrueba {
    CuadroDePrueba() {
        auto nuevoRegistro = std::make_unique<zefrona::prueba::RegistroFalso>();
        auto nuevoDisco = std::make_unique<zefrona::prueba::ArchivosFalsos>();
        auto nuevoLanzador = std::make_unique<zefrona::prueba::LanzadorFalso>(*nuevoDisco);
        auto nuevasCajas = std::make_unique<zefrona::prueba::CajaGrabadora>();
        registro = nuevoRegistro.get();
        lanzador = nuevoLanzador.get();
        cajas = nuevasCajas.get();
        cuadro = new frmAbout(&principal, {std::move(nuevoRegistro), std::move(nuevoLanzador),
                                           std::move(nuevoDisco), std::move(nuevasCajas)});
        principal.show();
        cuadro->show();
    }

    QWidget principal;
    QPointer<frmAbout> cuadro;
    zefrona::prueba::RegistroFalso* registro;
    zefrona::prueba::LanzadorFalso* lanzador;
    zefrona::prueba::CajaGrabadora* cajas;
};

QList<frmAbout*> CuadrosVisibles() {
    QList<frmAbout*> visibles;
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        auto* cuadro = qobject_cast<frmAbout*>(ventana);
        if (cuadro && cuadro->isVisible()) {
            visibles.append(cuadro);
        }
    }
    return visibles;
}

} // namespace

class PruebaFrmAbout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zefrona::ui::CargarRecursos(); }

    void LaVentanaEsUnDialogoFijoDeLaPrincipal() {
        CuadroDePrueba prueba;
        frmAbout& cuadro = *prueba.cuadro;

        QCOMPARE(cuadro.windowTitle(), QString("Acerca del autor"));
        QCOMPARE(cuadro.geometry(), QRect(156, 129, 382, 237));
        QCOMPARE(cuadro.minimumSize(), QSize(382, 237));
        QCOMPARE(cuadro.maximumSize(), QSize(382, 237));
        QCOMPARE(cuadro.parentWidget(), &prueba.principal);
        QVERIFY(cuadro.isWindow());
        QVERIFY(!cuadro.windowIcon().isNull());

        const Qt::WindowFlags marcas = cuadro.windowFlags();
        QCOMPARE(marcas & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(marcas.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(marcas.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!marcas.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!marcas.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!marcas.testFlag(Qt::WindowContextHelpButtonHint));

        // Sin modalidad: el juego sigue recibiendo clics y tics.
        QVERIFY(!cuadro.isModal());
        QCOMPARE(cuadro.windowModality(), Qt::NonModal);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    void CadaControlEnSuLugar_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("lugar");
        QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 32, 32);
        QTest::newRow("lblTitle") << "lblTitle" << QRect(72, 16, 259, 32);
        QTest::newRow("lblVersion") << "lblVersion" << QRect(70, 52, 259, 15);
        QTest::newRow("lblDescription") << "lblDescription" << QRect(70, 75, 259, 78);
        QTest::newRow("Line1 gris") << "Line1_1" << QRect(6, 163, 371, 1);
        QTest::newRow("Line1 blanca") << "Line1_0" << QRect(7, 164, 370, 2);
        QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(17, 175, 258, 55);
        QTest::newRow("cmdOK") << "cmdOK" << QRect(283, 175, 84, 23);
        QTest::newRow("cmdSysInfo") << "cmdSysInfo" << QRect(284, 205, 83, 23);
    }

    void CadaControlEnSuLugar() {
        QFETCH(QString, control);
        QFETCH(QRect, lugar);
        CuadroDePrueba prueba;

        auto* widget = prueba.cuadro->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), lugar);
        QVERIFY(widget->isVisible());
    }

    void LosTextosSonFijos_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("texto");
        QTest::newRow("lblTitle") << "lblTitle"
                                  << "Quorvant Zefrona";
        QTest::newRow("lblVersion") << "lblVersion"
                                    << "Versión 1.5";
        QTest::newRow("lblDescription")
            << "lblDescription"
            << "Muchas gracias por usar este programa. Para más información, ayuda, trucos y más "
               "visite " +
                   QString::fromUtf8(zefrona::ui::PaginaDelAutor.data(),
                                     qsizetype(zefrona::ui::PaginaDelAutor.size()));
        QTest::newRow("lblDisclaimer") << "lblDisclaimer"
                                       << "";
        QTest::newRow("cmdOK") << "cmdOK"
                               << "OK";
        QTest::newRow("cmdSysInfo") << "cmdSysInfo"
                                    << "&System Info...";
    }

    void LosTextosSonFijos() {
        QFETCH(QString, control);
        QFETCH(QString, texto);
        CuadroDePrueba prueba;

        auto* widget = prueba.cuadro->findChild<QWidget*>(control);
        QVERIFY(widget);
        if (auto* etiqueta = qobject_cast<QLabel*>(widget)) {
            QCOMPARE(etiqueta->text(), texto);
        } else {
            QCOMPARE(qobject_cast<QPushButton*>(widget)->text(), texto);
        }
    }

    void ElAspectoEsElDeUnCuadroTerminado() {
        CuadroDePrueba prueba;
        frmAbout& cuadro = *prueba.cuadro;
        const QImage imagen = cuadro.grab().toImage();
        const qreal escala = imagen.devicePixelRatio();
        const auto color = [&](int x, int y) {
            return imagen.pixelColor(int(x * escala), int(y * escala));
        };

        // El surco: gris arriba, blanco debajo, de un lado al otro.
        for (const int x : {10, 190, 375}) {
            QCOMPARE(color(x, 163), QColor(128, 128, 128));
            QCOMPARE(color(x, 164), QColor(255, 255, 255));
            QCOMPARE(color(x, 165), QColor(255, 255, 255));
        }

        const auto* icono = cuadro.findChild<QLabel*>("picIcon");
        QCOMPARE(icono->pixmap().size(), QSize(32, 32));
        const auto* descripcion = cuadro.findChild<QLabel*>("lblDescription");
        QVERIFY(descripcion->wordWrap());
        // El texto entero cabe en la etiqueta, con la dirección de la página.
        const QRect ocupado = descripcion->fontMetrics().boundingRect(
            QRect(0, 0, descripcion->width(), 1000), Qt::TextWordWrap, descripcion->text());
        QVERIFY(ocupado.height() <= descripcion->height());
        for (const char* nombre : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
            QCOMPARE(cuadro.findChild<QLabel*>(nombre)->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
        }
        // El texto de los botones no toca sus bordes.
        for (const char* nombre : {"cmdOK", "cmdSysInfo"}) {
            const auto* boton = cuadro.findChild<QPushButton*>(nombre);
            QVERIFY(boton->fontMetrics().horizontalAdvance(boton->text().remove('&')) <
                    boton->width() - 6);
        }
    }

    // Una sola letra en todo el cuadro: "System Info..." no se dibuja más chico que "OK".
    void TodosLosControlesConLaMismaLetra() {
        CuadroDePrueba prueba;
        const QFont letra = prueba.cuadro->font();
        const auto controles = prueba.cuadro->findChildren<QWidget*>();
        QVERIFY(controles.size() >= 9);
        for (const QWidget* control : controles) {
            QVERIFY2(control->font() == letra, qPrintable(control->objectName()));
        }
    }

    void OkEsElBotonPorDefecto() {
        CuadroDePrueba prueba;
        auto* ok = prueba.cuadro->findChild<QPushButton*>("cmdOK");
        QVERIFY(ok->isDefault());
        QVERIFY(!prueba.cuadro->findChild<QPushButton*>("cmdSysInfo")->isDefault());
    }

    void CierraConTeclaOBoton_data() {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Enter numérico") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("clic en OK") << 0;
    }

    void CierraConTeclaOBoton() {
        QFETCH(int, tecla);
        CuadroDePrueba prueba;
        prueba.cuadro->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(prueba.cuadro));

        if (tecla == 0) {
            QTest::mouseClick(prueba.cuadro->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
        } else {
            QTest::keyClick(prueba.cuadro, Qt::Key(tecla));
        }

        QVERIFY(!prueba.cuadro || !prueba.cuadro->isVisible());
        // Cerrado es cerrado: la próxima vez es un cuadro nuevo.
        QTRY_VERIFY(prueba.cuadro.isNull());
    }

    void SystemInfoAvisaYElCuadroQuedaAbierto_data() {
        QTest::addColumn<bool>("conAltS");
        QTest::newRow("clic") << false;
        QTest::newRow("Alt+S") << true;
    }

    void SystemInfoAvisaYElCuadroQuedaAbierto() {
        QFETCH(bool, conAltS);
        CuadroDePrueba prueba;
        prueba.cuadro->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(prueba.cuadro));
        bool abiertoDuranteElAviso = false;
        prueba.cajas->alMostrar = [&](const zefrona::Aviso&) {
            abiertoDuranteElAviso = prueba.cuadro->isVisible();
        };

        auto* sysInfo = prueba.cuadro->findChild<QPushButton*>("cmdSysInfo");
        if (conAltS) {
            // La tecla de acceso hunde el botón como se ve en pantalla; el clic llega cuando Qt
            // lo suelta, un instante después.
            QTest::keyClick(prueba.cuadro, Qt::Key_S, Qt::AltModifier);
            QVERIFY(sysInfo->isDown());
        } else {
            QTest::mouseClick(sysInfo, Qt::LeftButton);
        }

        QTRY_COMPARE(prueba.cajas->avisos.size(), std::size_t(1));
        QCOMPARE(prueba.cajas->avisos[0],
                 (zefrona::Aviso{"System Information Is Unavailable At This Time", std::nullopt,
                                 zefrona::Icono::Ninguno}));
        QVERIFY(abiertoDuranteElAviso);
        QVERIFY(prueba.cuadro && prueba.cuadro->isVisible());
        QCOMPARE(prueba.registro->aperturas.size(), std::size_t(2));
    }

    void ElegirloDosVecesDejaUnSoloCuadro() {
        QWidget principal;
        principal.show();

        QPointer<frmAbout> primero = frmAbout::Mostrar(&principal);
        QPointer<frmAbout> segundo = frmAbout::Mostrar(&principal);

        QVERIFY(primero);
        QCOMPARE(segundo.data(), primero.data());
        QCOMPARE(CuadrosVisibles(), QList<frmAbout*>{primero.data()});
        QCOMPARE(primero->parentWidget(), &principal);
        QVERIFY(!primero->isModal());

        // Cerrado, la elección siguiente abre uno nuevo en su lugar de siempre.
        primero->close();
        QPointer<frmAbout> tercero = frmAbout::Mostrar(&principal);
        QVERIFY(tercero && tercero != primero);
        QCOMPARE(CuadrosVisibles(), QList<frmAbout*>{tercero.data()});
        QCOMPARE(tercero->geometry(), QRect(156, 129, 382, 237));
        tercero->close();
    }

    void ElegirloConElCuadroDetrasLoTraeAlFrente() {
        QWidget principal;
        principal.show();
        QPointer<frmAbout> cuadro = frmAbout::Mostrar(&principal);
        principal.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&principal));

        QCOMPARE(frmAbout::Mostrar(&principal), cuadro.data());

        QVERIFY(QTest::qWaitForWindowActive(cuadro));
        cuadro->close();
    }

    void cleanup() { QTRY_VERIFY(CuadrosVisibles().isEmpty()); }
};

QTEST_MAIN(PruebaFrmAbout)
#include "frmAbout_test.moc"
