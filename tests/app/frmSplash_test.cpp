// La presentación en pantalla sin ventanas: su contenido, su reloj y las teclas que la cierran.
#include "AvisosSinPantalla.h"
#include "app/frmSplash.h"
#include "ui/comun/Recursos.h"

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QtTest>
#include <memory>

using zefrona::app::frmSplash;

namespace {

// Una presentación a la vista, que anota si abrió el juego y si para entonces ya se había ido.
struct Presentacion {
    Presentacion()
        : ventana(std::make_unique<frmSplash>([this] {
              ++juegosAbiertos;
              visibleAlAbrirElJuego = ventana->isVisible();
          })) {
        ventana->show();
    }

    QTimer& Reloj() const { return *ventana->findChild<QTimer*>(QStringLiteral("Timer1")); }
    QLabel& Rotulo(const char* nombre) const {
        return *ventana->findChild<QLabel*>(QString::fromLatin1(nombre));
    }

    std::unique_ptr<frmSplash> ventana;
    int juegosAbiertos = 0;
    bool visibleAlAbrirElJuego = true;
};

// A quién va la tecla o el clic: a la ventana o a uno de sus controles.
QWidget* Destino(const frmSplash& ventana, const QString& nombre) {
    if (nombre.isEmpty()) {
        return const_cast<frmSplash*>(&ventana);
    }
    return ventana.findChild<QWidget*>(nombre);
}

} // namespace

class PruebaPresentacion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        // Lo mismo que el programa hace antes de mostrarla: ninguna letra registrada todavía.
        zefrona::ui::CargarRecursos();
    }

    void LaLineaDeVersionSaleDelNumeroDelPrograma() {
        Presentacion p;
        QCOMPARE(p.Rotulo("lblVersion").text(), QString("Version 1.6.14"));
    }

    void ElRelojEstaArmadoDesdeLaCreacionYLlevaAlJuego() {
        Presentacion p;
        QTimer& reloj = p.Reloj();
        QVERIFY(reloj.isActive());
        QCOMPARE(reloj.interval(), 1500);
        QVERIFY(reloj.isSingleShot());

        // El tic del reloj, sin esperarlo.
        QVERIFY(QMetaObject::invokeMethod(&reloj, "timeout"));
        QCOMPARE(p.juegosAbiertos, 1);
    }

    void ElTicCierraLaPresentacionAntesDeAbrirElJuego() {
        Presentacion p;
        p.ventana->TickTimer1();

        QCOMPARE(p.juegosAbiertos, 1);
        QVERIFY(!p.visibleAlAbrirElJuego);
        QVERIFY(!p.ventana->isVisible());
        QVERIFY(!p.Reloj().isActive());
    }

    void UnaTeclaConCaracterCierraSinAbrirElJuego_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("destino");
        QTest::newRow("letra en la ventana") << int(Qt::Key_A) << QString();
        QTest::newRow("cifra en lblVersion") << int(Qt::Key_7) << QString("lblVersion");
        QTest::newRow("espacio en el marco") << int(Qt::Key_Space) << QString("Frame1");
        QTest::newRow("Enter en la ventana") << int(Qt::Key_Return) << QString();
        QTest::newRow("Escape en la ventana") << int(Qt::Key_Escape) << QString();
        QTest::newRow("Escape en imgLogo") << int(Qt::Key_Escape) << QString("imgLogo");
    }
    void UnaTeclaConCaracterCierraSinAbrirElJuego() {
        QFETCH(int, tecla);
        QFETCH(QString, destino);
        Presentacion p;

        QTest::keyClick(Destino(*p.ventana, destino), Qt::Key(tecla));

        QVERIFY(!p.ventana->isVisible());
        // El reloj se fue con la ventana: nunca llega el tic que abriría el juego.
        QVERIFY(!p.Reloj().isActive());
        QCOMPARE(p.juegosAbiertos, 0);
    }

    void TeclasSinCaracterYClicsNoHacenNada_data() {
        QTest::addColumn<int>("tecla"); // 0: un clic en vez de una tecla
        QTest::addColumn<QString>("destino");
        QTest::newRow("flecha") << int(Qt::Key_Left) << QString();
        QTest::newRow("F5 en lblPlatform") << int(Qt::Key_F5) << QString("lblPlatform");
        QTest::newRow("Mayúsculas") << int(Qt::Key_Shift) << QString();
        QTest::newRow("clic en la ventana") << 0 << QString();
        QTest::newRow("clic en lblProductName") << 0 << QString("lblProductName");
    }
    void TeclasSinCaracterYClicsNoHacenNada() {
        QFETCH(int, tecla);
        QFETCH(QString, destino);
        Presentacion p;
        QWidget* donde = Destino(*p.ventana, destino);

        if (tecla == 0) {
            QTest::mouseClick(donde, Qt::LeftButton);
        } else {
            QTest::keyClick(donde, Qt::Key(tecla));
        }

        QVERIFY(p.ventana->isVisible());
        QVERIFY(p.Reloj().isActive());
        QCOMPARE(p.juegosAbiertos, 0);
        // El reloj sigue a cargo: su tic abre el juego como siempre.
        p.ventana->TickTimer1();
        QCOMPARE(p.juegosAbiertos, 1);
    }

    void LaVentanaNoTieneTituloNiCambiaDeTamanoYVaAlCentro() {
        Presentacion p;
        const frmSplash& v = *p.ventana;

        QVERIFY(v.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(v.windowType(), Qt::Tool);
        // 7380 × 4245 twips de área cliente, más el borde de diálogo de 3 píxeles por lado.
        QCOMPARE(v.size(), QSize(492 + 6, 283 + 6));
        QCOMPARE(v.minimumSize(), v.maximumSize());
        QCOMPARE(v.frameGeometry().center(), v.screen()->geometry().center());
    }

    void LosControlesVanEnSuLugar() {
        Presentacion p;
        const frmSplash& v = *p.ventana;

        auto* marco = v.findChild<QGroupBox*>(QStringLiteral("Frame1"));
        QVERIFY(marco);
        QVERIFY(marco->title().isEmpty());
        // (150, 60) del área cliente, que empieza tras el borde.
        QCOMPARE(marco->mapTo(&v, QPoint(0, 0)), QPoint(3 + 10, 3 + 4));
        QCOMPARE(marco->size(), QSize(472, 270));

        const QLabel& licencia = p.Rotulo("lblLicenseTo");
        QCOMPARE(licencia.parentWidget(), marco);
        QCOMPARE(licencia.geometry(), QRect(8, 16, 457, 17));
        QVERIFY(licencia.alignment() & Qt::AlignRight);
        // La letra con que Qt dibujaría la Arial, pedida por el nombre de la instalada.
        QCOMPARE(QFontInfo(licencia.font()).family(), QFontInfo(QFont("Arial")).family());
        QCOMPARE(licencia.font().family(), QFontInfo(QFont("Arial")).family());
        QCOMPARE(licencia.font().pointSizeF(), 8.25);

        const QLabel& logo = p.Rotulo("imgLogo");
        QCOMPARE(logo.geometry(), QRect(24, 53, 121, 159));
        QVERIFY(logo.hasScaledContents());
        QVERIFY(!logo.pixmap().isNull());

        const QLabel& nombre = p.Rotulo("lblProductName");
        QCOMPARE(nombre.text(), QString("Zefrona"));
        QCOMPARE(nombre.font().pointSizeF(), 27.75);
        QVERIFY(nombre.font().bold());
        QCOMPARE(nombre.pos(), QPoint(160, 76));
        QCOMPARE(nombre.size(), nombre.sizeHint());
    }

    // El marco lleva la letra de un rótulo para no abrir otra antes del primer cuadro: sin título,
    // su dibujo es el mismo con cualquier letra, la del sistema incluida.
    void ElMarcoSeDibujaIgualConCualquierLetra() {
        Presentacion p;
        auto* marco = p.ventana->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        QCOMPARE(marco->font(), p.Rotulo("lblLicenseTo").font());
        const QImage conLaDelRotulo = marco->grab().toImage();
        QFont grande = QApplication::font();
        grande.setPointSize(30);
        for (const QFont& letra : {QApplication::font(), grande}) {
            marco->setFont(letra);
            QCOMPARE(marco->grab().toImage(), conLaDelRotulo);
        }
    }

    // Los rótulos ajustados a la derecha toman el ancho de su texto sin moverse de su borde
    // derecho: la versión queda alineada bajo la plataforma.
    void LosRotulosAjustadosConservanSuBorde_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("borde"); // en píxeles dentro del marco
        QTest::addColumn<bool>("derecho");
        QTest::newRow("lblPlatform") << QString("lblPlatform") << (3165 + 3690) / 15 << true;
        QTest::newRow("lblVersion") << QString("lblVersion") << (5580 + 1275) / 15 << true;
        QTest::newRow("lblCompanyProduct") << QString("lblCompanyProduct") << 2355 / 15 << false;
    }
    void LosRotulosAjustadosConservanSuBorde() {
        QFETCH(QString, nombre);
        QFETCH(int, borde);
        QFETCH(bool, derecho);
        Presentacion p;
        const QLabel& rotulo = p.Rotulo(qPrintable(nombre));

        QCOMPARE(rotulo.size(), rotulo.sizeHint());
        QCOMPARE(derecho ? rotulo.geometry().right() + 1 : rotulo.x(), borde);
    }
};

QTEST_MAIN(PruebaPresentacion)
#include "frmSplash_test.moc"
