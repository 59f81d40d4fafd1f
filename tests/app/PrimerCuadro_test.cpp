// El primer cuadro de la presentación en un servidor X de verdad: lo que el servidor muestra
// justo después de la primera pintura es la presentación entera, la misma que se dibuja con todo
// ya puesto. La presentación arma su contenido después de pedir la ventana; si algo se pintara
// antes de tenerlo, el jugador vería primero una ventana gris vacía.
#include "app/frmSplash.h"
#include "ui/comun/Recursos.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <QtTest>
#include <optional>

using zefrona::app::frmSplash;

namespace {

// Deja que la ventana de Qt atienda cada aviso de exposición o de repintado y, tras el primero
// que pintó la presentación, fotografía lo que quedó en el servidor: ese es el primer cuadro.
class PrimerCuadro final : public QObject {
public:
    explicit PrimerCuadro(frmSplash& presentacion) : presentacion_(presentacion) {
        presentacion_.installEventFilter(this);
    }

    void Vigilar(QWindow& ventana) {
        ventana_ = &ventana;
        ventana.installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == &presentacion_ && evento->type() == QEvent::Paint && !foto_) {
            ++pinturas_;
            // Lo que mostraba la presentación cuando se pintó por primera vez.
            if (pinturas_ == 1) {
                alPintar_ = Contenido(presentacion_);
            }
        }
        const bool pinta =
            evento->type() == QEvent::Expose || evento->type() == QEvent::UpdateRequest;
        if (objeto != ventana_ || !pinta || foto_ || atendiendo_) {
            return false;
        }
        // La ventana pinta y manda el cuadro al servidor mientras atiende el aviso.
        atendiendo_ = true;
        QCoreApplication::sendEvent(objeto, evento);
        atendiendo_ = false;
        if (pinturas_ > 0) {
            foto_ = presentacion_.screen()->grabWindow(presentacion_.winId()).toImage();
        }
        return true;
    }

    // Cada rótulo a la vista con su texto, o "dibujo" si muestra uno.
    static QStringList Contenido(const QWidget& ventana) {
        QStringList contenido;
        for (const QLabel* rotulo : ventana.findChildren<QLabel*>()) {
            if (rotulo->isVisible()) {
                contenido << rotulo->objectName() + ": " +
                                 (rotulo->pixmap().isNull() ? rotulo->text() : "dibujo");
            }
        }
        return contenido;
    }

    const std::optional<QImage>& Foto() const { return foto_; }
    const QStringList& ContenidoAlPintar() const { return alPintar_; }

private:
    frmSplash& presentacion_;
    QWindow* ventana_ = nullptr;
    bool atendiendo_ = false;
    int pinturas_ = 0;
    QStringList alPintar_;
    std::optional<QImage> foto_;
};

QImage Comparable(const QImage& imagen) {
    return imagen.convertToFormat(QImage::Format_RGB32);
}

// Cuántos píxeles difieren y la caja que los encierra, para decir dónde.
QString Diferencia(const QImage& una, const QImage& otra) {
    int distintos = 0;
    QRect caja;
    for (int y = 0; y < una.height(); ++y) {
        for (int x = 0; x < una.width(); ++x) {
            if (una.pixel(x, y) != otra.pixel(x, y)) {
                ++distintos;
                caja |= QRect(x, y, 1, 1);
            }
        }
    }
    return QString("%1 píxeles distintos en (%2, %3) %4 × %5")
        .arg(distintos)
        .arg(caja.x())
        .arg(caja.y())
        .arg(caja.width())
        .arg(caja.height());
}

} // namespace

class PruebaPrimerCuadro : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        zefrona::ui::CargarRecursos();
    }

    void ElPrimerCuadroEsLaPresentacionEntera() {
        frmSplash presentacion(nullptr);
        PrimerCuadro primero(presentacion);
        // La ventana de Qt existe antes de mostrarse; el servidor la ve recién al mostrarla.
        presentacion.winId();
        primero.Vigilar(*presentacion.windowHandle());
        presentacion.show();
        QVERIFY(QTest::qWaitFor([&] { return primero.Foto().has_value(); }, 10000));

        // Los siete rótulos con sus textos y el logo ya estaban cuando se pintó por primera vez,
        // y son los que quedan. Una presentación que se completara tarde se espera aquí, para
        // mostrar qué le faltaba a su primer cuadro.
        QVERIFY(QTest::qWaitFor([&] { return PrimerCuadro::Contenido(presentacion).size() == 8; },
                                5000));
        const QStringList alFinal = PrimerCuadro::Contenido(presentacion);
        QVERIFY(alFinal.contains("lblVersion: Version 1.6.14"));
        QVERIFY(alFinal.contains("imgLogo: dibujo"));
        QCOMPARE(primero.ContenidoAlPintar(), alFinal);
        const QImage cuadro = Comparable(*primero.Foto());
        const QImage entera = Comparable(presentacion.grab().toImage());
        QCOMPARE(cuadro.size(), presentacion.size());
        QCOMPARE(entera.size(), cuadro.size());
        QVERIFY2(cuadro == entera, qPrintable(Diferencia(cuadro, entera)));
    }
};

QTEST_MAIN(PruebaPrimerCuadro)
#include "PrimerCuadro_test.moc"
