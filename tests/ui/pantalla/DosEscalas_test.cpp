// La ventana a escala 1 y a escala 2 (QT_SCALE_FACTOR=2), en dos procesos de la captura: los
// controles en el mismo lugar lógico, las rejillas, las cifras y los dibujos donde estaban y
// dibujados con el doble de píxeles, no agrandados.
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRect>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace {

struct Dibujo {
    double densidad = 0;
    QSize pixeles;
};

// Lo que deja una corrida de la captura: la foto y las medidas en píxeles lógicos.
struct Toma {
    double densidad = 0;
    QImage foto;
    QMap<QString, QRect> controles;
    QMap<QString, Dibujo> dibujos;
};

QString Correr(const QString& carpeta, const QString& escala, Toma& toma) {
    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    entorno.insert(QStringLiteral("QT_SCALE_FACTOR"), escala);
    proceso.setProcessEnvironment(entorno);
    const QString foto = carpeta + "/foto" + escala + ".png";
    const QString medidas = carpeta + "/medidas" + escala + ".txt";
    proceso.start(QStringLiteral(ZEFRONA_CAPTURA), {foto, medidas});
    if (!proceso.waitForFinished(60000) || proceso.exitCode() != 0) {
        return "la captura a escala " + escala + " falló: " + proceso.readAllStandardError();
    }
    toma.foto = QImage(foto).convertToFormat(QImage::Format_RGB32);
    QFile archivo(medidas);
    if (toma.foto.isNull() || !archivo.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return "la captura a escala " + escala + " no dejó su foto o sus medidas";
    }
    while (!archivo.atEnd()) {
        const QStringList campos = QString::fromUtf8(archivo.readLine()).split(' ');
        const auto numero = [&](int i) { return campos.value(i).trimmed().toDouble(); };
        if (campos[0] == "densidad") {
            toma.densidad = numero(1);
        } else if (campos[0] == "control") {
            toma.controles[campos[1]] =
                QRect(int(numero(2)), int(numero(3)), int(numero(4)), int(numero(5)));
        } else if (campos[0] == "dibujo") {
            toma.dibujos[campos[1]] = {numero(2), QSize(int(numero(3)), int(numero(4)))};
        }
    }
    return {};
}

int Distancia(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// Un trozo de la foto a escala 2 llevado a escala 1: cada píxel, el promedio de su cuadro de
// 2 x 2.
QImage Reducir(const QImage& doble) {
    QImage simple(doble.width() / 2, doble.height() / 2, QImage::Format_RGB32);
    for (int y = 0; y < simple.height(); ++y) {
        for (int x = 0; x < simple.width(); ++x) {
            int r = 0, g = 0, b = 0;
            for (const QPoint d : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                const QRgb p = doble.pixel(2 * x + d.x(), 2 * y + d.y());
                r += qRed(p);
                g += qGreen(p);
                b += qBlue(p);
            }
            simple.setPixel(x, y, qRgb(r / 4, g / 4, b / 4));
        }
    }
    return simple;
}

// De los cuadros de 2 x 2 de la foto a escala 2 con algo más que fondo, la parte que no es de
// un solo color. Un dibujo o un texto agrandado desde escala 1 da 0: cada píxel se vuelve un
// cuadro liso.
struct Nitidez {
    int cuadros = 0;
    int conDetalle = 0;
    double Parte() const { return cuadros ? double(conDetalle) / cuadros : 0; }
};

void Medir(const QImage& doble, QRgb fondo, Nitidez& nitidez) {
    for (int y = 0; y + 1 < doble.height(); y += 2) {
        for (int x = 0; x + 1 < doble.width(); x += 2) {
            const QRgb p[] = {doble.pixel(x, y), doble.pixel(x + 1, y), doble.pixel(x, y + 1),
                              doble.pixel(x + 1, y + 1)};
            if (std::all_of(std::begin(p), std::end(p),
                            [&](QRgb q) { return Distancia(q, fondo) < 16; })) {
                continue;
            }
            ++nitidez.cuadros;
            nitidez.conDetalle +=
                std::any_of(std::begin(p), std::end(p), [&](QRgb q) { return q != p[0]; });
        }
    }
}

// Cuánto cambia el color de un píxel al vecino, sumado en cuadrados y por píxel lógico de largo.
// Un borde neto pesa lo mismo a las dos escalas; agrandado con suavizado se reparte en dos pasos
// de la mitad y pesa la mitad.
double Contraste(const QImage& trozo, double escala) {
    double suma = 0;
    for (int y = 0; y < trozo.height(); ++y) {
        for (int x = 0; x < trozo.width(); ++x) {
            const QRgb p = trozo.pixel(x, y);
            if (x + 1 < trozo.width()) {
                suma += std::pow(Distancia(p, trozo.pixel(x + 1, y)), 2);
            }
            if (y + 1 < trozo.height()) {
                suma += std::pow(Distancia(p, trozo.pixel(x, y + 1)), 2);
            }
        }
    }
    return suma / (trozo.width() * trozo.height()) * escala;
}

// La caja de la tinta de un rótulo, en píxeles lógicos del rótulo: los píxeles que se apartan
// bien del fondo.
QRectF Tinta(const QImage& trozo, QRgb fondo, double escala) {
    QRect caja;
    for (int y = 0; y < trozo.height(); ++y) {
        for (int x = 0; x < trozo.width(); ++x) {
            if (Distancia(trozo.pixel(x, y), fondo) > 96) {
                caja |= QRect(x, y, 1, 1);
            }
        }
    }
    return QRectF(caja.x() / escala, caja.y() / escala, caja.width() / escala,
                  caja.height() / escala);
}

bool DeLasRejillas(const QString& nombre) {
    return nombre.startsWith("Label1_") || nombre.startsWith("Label2_") ||
           nombre.startsWith("Label3_");
}

} // namespace

class DosEscalas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(carpeta_.isValid());
        for (auto [escala, toma] : {std::pair{"1", &simple_}, std::pair{"2", &doble_}}) {
            const QString falla = Correr(carpeta_.path(), escala, *toma);
            QVERIFY2(falla.isEmpty(), qPrintable(falla));
        }
    }

    void LosControlesQuedanEnElMismoLugarLogico() {
        QCOMPARE(simple_.densidad, 1.0);
        QCOMPARE(doble_.densidad, 2.0);
        QCOMPARE(doble_.foto.size(), 2 * simple_.foto.size());
        // Las 200 celdas, las 40 cifras, las cuatro líneas y los demás controles.
        QVERIFY(simple_.controles.size() > 250);
        QCOMPARE(doble_.controles, simple_.controles);
    }

    // Cada dibujo viene de su versión doble, mide lo mismo en píxeles lógicos y muestra lo
    // mismo que a escala 1.
    void LosDibujosSeVenNitidos() {
        for (const QString nombre : {"Picture1", "Image1"}) {
            const Dibujo una = simple_.dibujos.value(nombre);
            const Dibujo otra = doble_.dibujos.value(nombre);
            QCOMPARE(una.densidad, 1.0);
            QCOMPARE(otra.densidad, 2.0);
            QCOMPARE(otra.pixeles, 2 * una.pixeles);

            // Dentro del borde del cuadro, lo que se ve del dibujo.
            const QRect lugar = simple_.controles.value(nombre).adjusted(2, 2, -2, -2);
            const QImage chica = simple_.foto.copy(lugar);
            const QImage grande = doble_.foto.copy(QRect(2 * lugar.topLeft(), 2 * lugar.size()));
            Nitidez nitidez;
            Medir(grande, qRgb(0, 0, 255), nitidez);
            QVERIFY2(nitidez.Parte() > 0.5,
                     qPrintable(nombre + ": " + QString::number(nitidez.Parte())));
            const QImage reducida = Reducir(grande);
            double diferencia = 0;
            for (int y = 0; y < chica.height(); ++y) {
                for (int x = 0; x < chica.width(); ++x) {
                    diferencia += Distancia(chica.pixel(x, y), reducida.pixel(x, y));
                }
            }
            diferencia /= chica.width() * chica.height();
            QVERIFY2(diferencia < 24, qPrintable(nombre + ": " + QString::number(diferencia)));
        }
    }

    // Las celdas y las cifras: el mismo fondo, la tinta de su texto en el mismo lugar y el
    // texto dibujado a escala 2, no agrandado.
    void LasRejillasYLasCifrasSeVenIgualYNitidas() {
        Nitidez nitidez;
        double contrasteSimple = 0;
        double contrasteDoble = 0;
        int conTexto = 0;
        for (auto control = simple_.controles.cbegin(); control != simple_.controles.cend();
             ++control) {
            if (!DeLasRejillas(control.key())) {
                continue;
            }
            const QRect lugar = control.value().adjusted(1, 1, -1, -1); // sin el borde
            const QImage chica = simple_.foto.copy(lugar);
            const QImage grande = doble_.foto.copy(QRect(2 * lugar.topLeft(), 2 * lugar.size()));
            // El fondo se ve en la esquina de abajo a la derecha, lejos del texto.
            const QRgb fondo = chica.pixel(chica.width() - 2, chica.height() - 2);
            QVERIFY2(Distancia(grande.pixel(grande.width() - 3, grande.height() - 3), fondo) < 8,
                     qPrintable(control.key()));
            const QRectF una = Tinta(chica, fondo, 1);
            const QRectF otra = Tinta(grande, fondo, 2);
            QCOMPARE(una.isEmpty(), otra.isEmpty());
            if (una.isEmpty()) {
                continue;
            }
            ++conTexto;
            for (const auto& [a, b] :
                 {std::pair{una.left(), otra.left()}, std::pair{una.top(), otra.top()},
                  std::pair{una.right(), otra.right()}, std::pair{una.bottom(), otra.bottom()}}) {
                QVERIFY2(std::abs(a - b) <= 1.5,
                         qPrintable(control.key() +
                                    QString(": %1 a escala 1, %2 a escala 2").arg(a).arg(b)));
            }
            Medir(grande, fondo, nitidez);
            contrasteSimple += Contraste(chica, 1);
            contrasteDoble += Contraste(grande, 2);
        }
        // Las 40 cifras y las celdas con barcos o tiros.
        QVERIFY(conTexto > 60);
        // Un texto agrandado desde la escala 1 tendría la mitad del contraste; dibujado de nuevo,
        // el mismo.
        const double proporcion = contrasteDoble / contrasteSimple;
        QVERIFY2(proporcion > 0.8, qPrintable(QString::number(proporcion)));
        QVERIFY2(nitidez.Parte() > 0.5, qPrintable(QString::number(nitidez.Parte())));
    }

private:
    QTemporaryDir carpeta_;
    Toma simple_;
    Toma doble_;
};

QTEST_MAIN(DosEscalas)
#include "DosEscalas_test.moc"
