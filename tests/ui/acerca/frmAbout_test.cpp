// El cuadro "Acerca del autor" en pantalla: lugar y medidas, textos, cómo se abre y se cierra, y
// que "System Info..." avisa sin cerrarlo.
#include "AvisosSinPantalla.h"
#include "DiscoFalso.h"
#include "Dobles.h"
#include "Paso.h"
#include "RegistroFalso.h"
#include "ui/acerca/frmAbout.h"
#include "ui/comun/Contraste.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/PaginaWeb.h"
#include "ui/comun/Recursos.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWindow>
#include <QtTest>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Si hay tinta en un punto de la foto de un rótulo: se aparta de su fondo.
bool HayTinta(const QImage& foto, int x, int y, const QColor& fondo) {
    return zefrona::ui::Contraste(foto.pixelColor(x, y), fondo) > 2.0;
}

// Si el dibujo de texto suelto, en la letra y la tinta del rótulo, está entero en la foto del
// rótulo: en algún lugar coincide con ella en casi toda su tinta. Un texto partido en dos
// renglones no coincide en ninguno.
bool EstaEnteroEnLaFoto(const QLabel& rotulo, const QImage& foto, const QString& texto) {
    const QColor fondo = rotulo.palette().color(QPalette::Window);
    const QFontMetrics medidas = rotulo.fontMetrics();
    QImage suelto(medidas.horizontalAdvance(texto), medidas.height(), QImage::Format_RGB32);
    suelto.fill(fondo);
    {
        QPainter pintor(&suelto);
        pintor.setFont(rotulo.font());
        pintor.setPen(rotulo.palette().color(QPalette::WindowText));
        pintor.drawText(0, medidas.ascent(), texto);
    }
    std::vector<QPoint> tinta;
    for (int y = 0; y < suelto.height(); ++y) {
        for (int x = 0; x < suelto.width(); ++x) {
            if (HayTinta(suelto, x, y, fondo)) {
                tinta.emplace_back(x, y);
            }
        }
    }
    const std::size_t faltasPermitidas = tinta.size() / 10;
    for (int y0 = 0; y0 + suelto.height() <= foto.height(); ++y0) {
        for (int x0 = 0; x0 + suelto.width() <= foto.width(); ++x0) {
            std::size_t faltas = 0;
            for (const QPoint& punto : tinta) {
                if (!HayTinta(foto, x0 + punto.x(), y0 + punto.y(), fondo) &&
                    ++faltas > faltasPermitidas) {
                    break;
                }
            }
            if (faltas <= faltasPermitidas) {
                return true;
            }
        }
    }
    return false;
}

// El agradecimiento, con todos sus renglones dentro del rótulo (más alto, el rótulo no muestra
// nada debajo de su alto de siempre) y la dirección de la página entera en uno de ellos.
void ElAgradecimientoEntraEnteroConLaDireccionEnUnRenglon(frmAbout& cuadro) {
    auto* rotulo = cuadro.findChild<QLabel*>("lblDescription");
    QVERIFY(rotulo);
    const QString direccion = QString::fromUtf8(zefrona::ui::PaginaDelAutor.data(),
                                                qsizetype(zefrona::ui::PaginaDelAutor.size()));
    QVERIFY(rotulo->text().endsWith(" " + direccion));
    QVERIFY(rotulo->wordWrap());
    const QSize alto = rotulo->size();
    rotulo->resize(alto.width(), 4 * alto.height());
    const QImage largo = rotulo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    rotulo->resize(alto);
    const QColor fondo = rotulo->palette().color(QPalette::Window);
    int renglonDeMas = -1;
    for (int y = alto.height(); y < largo.height() && renglonDeMas < 0; ++y) {
        for (int x = 0; x < largo.width(); ++x) {
            if (HayTinta(largo, x, y, fondo)) {
                renglonDeMas = y;
            }
        }
    }
    QVERIFY2(renglonDeMas < 0, qPrintable(QString("un renglón no entra: tinta a %1 píxeles, "
                                                  "el rótulo mide %2")
                                              .arg(renglonDeMas)
                                              .arg(alto.height())));

    const QImage foto = rotulo->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(foto.devicePixelRatio() == 1.0);
    QVERIFY2(EstaEnteroEnLaFoto(*rotulo, foto, direccion), "la dirección sale partida");
}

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
    // Como el programa: las letras sustitutas están registradas antes de abrir el cuadro.
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        zefrona::ui::CargarRecursos();
        zefrona::ui::RegistrarSustitutosDeFuentes();
    }

    // Una ventana fija, de la principal para Qt, pero no colgada de ella para el sistema: ni un
    // cuadro de diálogo ni una ventana con madre, que el sistema mantendría delante de la
    // principal (lo que hace el gestor de ventanas se prueba en tests/app/acerca_en_x11.sh).
    void LaVentanaEsFijaYLaPrincipalPuedePasarDelante() {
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
        QCOMPARE(marcas & Qt::WindowType_Mask, Qt::Window);
        QVERIFY(cuadro.windowHandle());
        QCOMPARE(cuadro.windowHandle()->transientParent(), nullptr);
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
        QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36);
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

        // El icono, de 32 × 32, llena el cuadro de dibujo por dentro de su borde hundido, el
        // mismo del dibujo de la ventana del juego.
        const auto* icono = cuadro.findChild<QLabel*>("picIcon");
        QCOMPARE(icono->pixmap().size(), QSize(32, 32));
        QCOMPARE(icono->contentsRect(), QRect(2, 2, 32, 32));
        QCOMPARE(icono->frameShape(), QFrame::Panel);
        QCOMPARE(icono->frameShadow(), QFrame::Sunken);
        QCOMPARE(icono->lineWidth(), 2);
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

    // Todos los controles con una sola letra, la de 8 puntos para la que se midieron, la del
    // sistema sea la de una Debian recién instalada o una más grande: "System Info..." no achica
    // el cuadro entero ni queda más chico que "OK", y cada texto entra entero en su control.
    void TodosLosControlesConLaLetraDeOchoPuntos_data() {
        QTest::addColumn<QFont>("delSistema");
        QTest::newRow("Sans Serif 9, la de Debian") << QFont("Sans Serif", 9);
        QTest::newRow("DejaVu Sans 12") << QFont("DejaVu Sans", 12);
    }

    void TodosLosControlesConLaLetraDeOchoPuntos() {
        QFETCH(QFont, delSistema);
        const QFont antes = QApplication::font();
        QApplication::setFont(delSistema);
        CuadroDePrueba prueba;
        QApplication::setFont(antes);

        const auto controles = prueba.cuadro->findChildren<QWidget*>();
        QVERIFY(controles.size() >= 9);
        for (const QWidget* control : controles) {
            const QString nombre = control->objectName();
            QVERIFY2(control->font().family() == "Tahoma" && control->font().pointSizeF() == 8.0,
                     qPrintable(nombre + ": " + control->font().toString()));
            // Dibujada en píxeles enteros: 11 a 96 puntos por pulgada, 8,25 puntos.
            QVERIFY2(std::abs(QFontInfo(control->font()).pointSizeF() - 8.0) < 0.5,
                     qPrintable(nombre));
            QVERIFY2(control->font() == prueba.cuadro->font(), qPrintable(nombre));
        }
        for (const char* nombre : {"lblTitle", "lblVersion"}) {
            const auto* rotulo = prueba.cuadro->findChild<QLabel*>(nombre);
            const QFontMetrics medidas = rotulo->fontMetrics();
            QVERIFY2(medidas.horizontalAdvance(rotulo->text()) <= rotulo->width(), nombre);
            QVERIFY2(medidas.height() <= rotulo->height(), nombre);
        }
        // Lo que el estilo pide para el texto con sus márgenes cabe en el botón.
        for (const char* nombre : {"cmdOK", "cmdSysInfo"}) {
            const auto* boton = prueba.cuadro->findChild<QPushButton*>(nombre);
            QVERIFY2(boton->sizeHint().width() <= boton->width(),
                     qPrintable(QString("%1 pide %2, mide %3")
                                    .arg(nombre)
                                    .arg(boton->sizeHint().width())
                                    .arg(boton->width())));
        }
        ZEFRONA_PASO(ElAgradecimientoEntraEnteroConLaDireccionEnUnRenglon(*prueba.cuadro));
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

        // Cerrado, sigue vivo y escondido para el lector de pantalla.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(prueba.cuadro);
        QVERIFY(!prueba.cuadro->isVisible());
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
        // Al cerrarse el nuevo, el de antes se va; el último cerrado queda.
        QVERIFY(primero);
        tercero->close();
        QTRY_VERIFY(!primero);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(tercero);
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
