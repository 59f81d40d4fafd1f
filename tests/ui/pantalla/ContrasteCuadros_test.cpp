// Los textos de los cuadros fuera de la ventana del juego bajo un tema oscuro, medidos en su
// foto: "Acerca del autor", la presentación y las cajas de mensajes, que son también las de la
// ayuda y la historia. Donde el juego fija el color de un texto y el tema pone el fondo, el tema
// no puede dejarlo peor que el tema claro y el color del juego se queda; donde el tema da los
// dos, son los del tema. "Acerca del autor" se ve entero con una sola paleta, la del tema o la
// del tema claro. El cuadro abierto sigue al tema cuando éste cambia.
#include "AvisosSinPantalla.h"
#include "MedirContraste.h"
#include "Paso.h"
#include "app/frmSplash.h"
#include "ui/acerca/frmAbout.h"
#include "ui/ayuda/Ayuda.h"
#include "ui/comun/CajaQt.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/Recursos.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

// Un texto de un cuadro: el control por su nombre de objeto, quién pone sus colores, los papeles
// del tema para los del tema y, si el juego fija la tinta, cuál es.
struct Fila {
    const char* texto;
    const char* control;
    Regla regla;
    std::pair<QPalette::ColorRole, QPalette::ColorRole> papeles{QPalette::Window,
                                                                QPalette::WindowText};
    // Solo en los de tinta fija.
    std::optional<QRgb> tintaDelJuego{};
};

// Una paleta a la que otro tema solo le cambia el fondo y el texto de las ventanas: justo los
// dos colores que un rótulo de color fijo se pone, así que Qt no le avisa el cambio a él.
inline QPalette ConFondoYTextoDe(QPalette paleta, const Tema& t) {
    paleta.setColor(QPalette::Window, QColor(t.ventana));
    paleta.setColor(QPalette::WindowText, QColor(t.texto));
    return paleta;
}

// Abre el cuadro, llama a medir con él a la vista y lo cierra.
using Abrir = void (*)(const std::function<void(QWidget&)>& medir);

struct Cuadro {
    const char* nombre;
    Abrir abrir;
    std::vector<Fila> filas;
};

void AbrirAcerca(const std::function<void(QWidget&)>& medir) {
    QWidget principal;
    principal.show();
    auto* cuadro = new ui::frmAbout(&principal);
    cuadro->show();
    medir(*cuadro);
}

void AbrirPresentacion(const std::function<void(QWidget&)>& medir) {
    app::frmSplash presentacion(nullptr);
    presentacion.show();
    medir(presentacion);
}

// Las cajas son modales: se miden desde el bucle de la caja, en cuanto está a la vista, y se
// cierran para pasar a la siguiente página de la ayuda.
void AbrirAyuda(const std::function<void(QWidget&)>& medir) {
    QPointer<QMessageBox> medida;
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) {
            return;
        }
        if (!medida) {
            medida = caja;
            medir(*caja);
        }
        caja->done(QMessageBox::Ok);
    });
    sondeo.start(0);
    ui::CajaQt cajas(nullptr);
    ui::MostrarAyuda(cajas);
}

// El fondo y el texto de un cuadro, que el tema da a sus rótulos.
constexpr std::pair DelCuadro{QPalette::Window, QPalette::WindowText};

// clang-format off
const Cuadro Cuadros[] = {
    {"Acerca del autor", AbrirAcerca, {
        {"título negro (lblTitle)",            "lblTitle",        Regla::UnLado,  DelCuadro, 0x000000},
        {"agradecimiento negro (lblDescription)", "lblDescription", Regla::UnLado, DelCuadro, 0x000000},
    }},
    {"presentación", AbrirPresentacion, {
        {"licencia (lblLicenseTo)",            "lblLicenseTo",    Regla::DelTema},
        {"\"Quorvant™\"",                      "lblCompanyProduct", Regla::DelTema},
        {"\"Zefrona\"",                        "lblProductName",  Regla::DelTema},
        {"plataforma (lblPlatform)",           "lblPlatform",     Regla::DelTema},
        {"versión (lblVersion)",               "lblVersion",      Regla::DelTema},
        {"autores (lblCompany)",               "lblCompany",      Regla::DelTema},
    }},
    {"caja de la ayuda", AbrirAyuda, {
        {"texto de la caja",                   "qt_msgbox_label", Regla::DelTema},
    }},
};
// clang-format on

// La zona de un texto en la foto de su cuadro; vacía si el control no está.
QRect Zona(QWidget& cuadro, const Fila& fila) {
    const QWidget* control = cuadro.findChild<QWidget*>(fila.control);
    return control ? control->rect().translated(control->mapTo(&cuadro, QPoint(0, 0))) : QRect();
}

using Tabla = std::vector<Medida>;

// La tabla de un cuadro abierto con una paleta; con cambio, la paleta cambia con el cuadro ya
// abierto, antes de la foto.
Tabla MedirCuadro(const Cuadro& cuadro, const QPalette& alAbrir, const QPalette* cambio = nullptr) {
    QApplication::setPalette(alAbrir);
    Tabla tabla(cuadro.filas.size());
    cuadro.abrir([&](QWidget& ventana) {
        if (cambio) {
            // Qt avisa del cambio con eventos en cola; se entregan sin correr los relojes.
            QApplication::setPalette(*cambio);
            QCoreApplication::sendPostedEvents();
        }
        const QImage foto = ventana.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (std::size_t i = 0; i < cuadro.filas.size(); ++i) {
            const QRect zona = Zona(ventana, cuadro.filas[i]);
            tabla[i] = LaPeor(foto, zona.isEmpty() ? std::vector<QRect>{} : std::vector{zona});
        }
    });
    return tabla;
}

// Un texto de tinta fija: la tinta sigue siendo la del juego, y el fondo es el del tema cuando
// con él se lee al menos tan bien como con el tema claro.
void ElTemaPoneSoloElFondo(const Fila& fila, const Medida& clara, const Medida& medida,
                           const QPalette& delTema) {
    // Las letras suavizadas apenas llegan al negro.
    QVERIFY2(ui::Contraste(QColor(medida.tinta), QColor(*fila.tintaDelJuego)) < 1.05,
             qPrintable(QString("%1: la tinta del juego es %2, se ve %3")
                            .arg(QString::fromUtf8(fila.texto), NombreDeColor(*fila.tintaDelJuego),
                                 NombreDeColor(medida.tinta))));
    const QColor fondoDelTema = delTema.color(fila.papeles.first);
    if (ui::Contraste(fondoDelTema, QColor(*fila.tintaDelJuego)) >= clara.contraste) {
        QVERIFY2(QColor(medida.fondo) == fondoDelTema,
                 qPrintable(QString("%1: el fondo del tema %2 se lee bien, se ve %3")
                                .arg(QString::fromUtf8(fila.texto), fondoDelTema.name(),
                                     NombreDeColor(medida.fondo))));
    }
}

} // namespace

class ContrasteDeLosCuadros : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        ui::CargarRecursos();
        ui::RegistrarSustitutosDeFuentes();
        claro_ = QApplication::palette();
    }

    void cleanup() { QApplication::setPalette(claro_); }

    void NingunTextoSeLeePeorQueConElTemaClaro_data() {
        QTest::addColumn<int>("cuadro");
        QTest::addColumn<QPalette>("paleta");
        for (int i = 0; i < int(std::size(Cuadros)); ++i) {
            for (const Tema& tema : {BreezeOscuro, AdwaitaOscuro, AdwaitaClaro}) {
                QTest::addRow("%s, %s", Cuadros[i].nombre, tema.nombre) << i << PaletaDe(tema);
            }
        }
    }

    void NingunTextoSeLeePeorQueConElTemaClaro() {
        QFETCH(int, cuadro);
        QFETCH(QPalette, paleta);
        const Cuadro& c = Cuadros[cuadro];
        const Tabla clara = MedirCuadro(c, claro_);
        const Tabla tabla = MedirCuadro(c, paleta);
        QApplication::setPalette(paleta);
        QString informe =
            QString("\n%1 | claro | %2\n").arg("texto", -42).arg(QTest::currentDataTag());
        for (std::size_t i = 0; i < c.filas.size(); ++i) {
            informe += LineaDeTabla(c.filas[i].texto, clara[i].contraste, tabla[i].contraste);
        }
        qInfo().noquote() << informe;
        for (std::size_t i = 0; i < c.filas.size(); ++i) {
            const Fila& fila = c.filas[i];
            const QPalette delTema = QApplication::palette();
            const QString falta = FaltaALaRegla(fila.texto, fila.regla, clara[i], tabla[i],
                                                delTema.color(fila.papeles.first),
                                                delTema.color(fila.papeles.second));
            QVERIFY2(falta.isEmpty(), qPrintable(falta));
            if (fila.tintaDelJuego) {
                ZEFRONA_PASO(ElTemaPoneSoloElFondo(fila, clara[i], tabla[i], delTema));
            }
        }
    }

    // "Acerca del autor" se ve de una pieza: el cuadro entero, rótulos y botones, con la paleta
    // del tema mientras su negro se lea sobre el fondo del tema al menos como sobre el gris
    // claro; si no, con la del tema claro. El recuadro vacío del aviso legal no se ve. Igual
    // cuando el tema cambia con el cuadro abierto, en un sentido o en el otro.
    void ElCuadroAcercaEsDeUnaSolaPaleta_data() {
        QTest::addColumn<QPalette>("antes");
        QTest::addColumn<QPalette>("despues");
        // Fondo y texto del cuadro, cara y texto de los botones.
        QTest::addColumn<QList<QRgb>>("esperados");
        const QList<QRgb> clara{0xefefef, 0x000000, 0xefefef, 0x000000};
        const QList<QRgb> adwaitaClara{0xf6f5f4, 0x2e3436, 0xf6f5f4, 0x2e3436};
        QTest::newRow("claro") << claro_ << claro_ << clara;
        QTest::newRow("Breeze Dark") << PaletaDe(BreezeOscuro) << PaletaDe(BreezeOscuro) << clara;
        QTest::newRow("Adwaita oscuro")
            << PaletaDe(AdwaitaOscuro) << PaletaDe(AdwaitaOscuro) << clara;
        QTest::newRow("Adwaita claro")
            << PaletaDe(AdwaitaClaro) << PaletaDe(AdwaitaClaro) << adwaitaClara;
        QTest::newRow("de claro a Breeze Dark") << claro_ << PaletaDe(BreezeOscuro) << clara;
        QTest::newRow("de Adwaita oscuro a Adwaita claro")
            << PaletaDe(AdwaitaOscuro) << PaletaDe(AdwaitaClaro) << adwaitaClara;
        QTest::newRow("de claro a otro fondo")
            << claro_ << ConFondoYTextoDe(claro_, AdwaitaClaro)
            << QList<QRgb>{0xf6f5f4, 0x2e3436, 0xefefef, 0x000000};
    }

    void ElCuadroAcercaEsDeUnaSolaPaleta() {
        QFETCH(QPalette, antes);
        QFETCH(QPalette, despues);
        QFETCH(QList<QRgb>, esperados);
        const QColor fondo(esperados[0]), texto(esperados[1]), cara(esperados[2]),
            textoDeBoton(esperados[3]);
        QApplication::setPalette(antes);
        AbrirAcerca([&](QWidget& cuadro) {
            QApplication::setPalette(despues);
            QCoreApplication::sendPostedEvents();
            const QImage foto = cuadro.grab().toImage().convertToFormat(QImage::Format_RGB32);
            const auto zona = [&cuadro](const char* nombre) {
                const QWidget* control = cuadro.findChild<QWidget*>(nombre);
                return control->rect().translated(control->mapTo(&cuadro, QPoint(0, 0)));
            };
            QCOMPARE(NombreDeColor(ElMasVisto(Contar(foto, foto.rect()))), fondo.name());
            for (const char* rotulo : {"lblTitle", "lblVersion", "lblDescription"}) {
                QVERIFY2(NombreDeColor(Medir(foto, zona(rotulo)).fondo) == fondo.name(), rotulo);
            }
            const Medida vacio = Medir(foto, zona("lblDisclaimer"));
            QCOMPARE(NombreDeColor(vacio.fondo), fondo.name());
            QCOMPARE(vacio.contraste, 1.0);
            // Las letras suavizadas apenas llegan a la tinta, y la cara de los botones lleva un
            // degradado: la de OK, el botón por defecto, además late.
            const auto seVeComo = [](QRgb visto, const QColor& esperado) {
                return ui::Contraste(QColor(visto), esperado) < 1.1;
            };
            const Medida version = Medir(foto, zona("lblVersion"));
            qInfo().noquote() << QString("versión (lblVersion): %1 sobre %2, %3")
                                     .arg(NombreDeColor(version.tinta),
                                          NombreDeColor(version.fondo))
                                     .arg(version.contraste, 0, 'f', 2);
            QVERIFY2(seVeComo(version.tinta, texto),
                     qPrintable("la versión se ve " + NombreDeColor(version.tinta)));
            for (const char* boton : {"cmdOK", "cmdSysInfo"}) {
                const Medida medida = Medir(foto, zona(boton).adjusted(3, 3, -3, -3));
                QVERIFY2(seVeComo(medida.tinta, textoDeBoton) &&
                             (seVeComo(medida.fondo, cara) || std::string_view(boton) == "cmdOK"),
                         qPrintable(QString("%1: %2 sobre %3")
                                        .arg(boton, NombreDeColor(medida.tinta),
                                             NombreDeColor(medida.fondo))));
            }
        });
    }

    // Un tema que cambia con el cuadro abierto lo deja como si se hubiera abierto con él.
    void ElCuadroAbiertoSigueAlTemaQueCambia_data() {
        QTest::addColumn<int>("cuadro");
        QTest::addColumn<QPalette>("antes");
        QTest::addColumn<QPalette>("despues");
        for (int i = 0; i < int(std::size(Cuadros)); ++i) {
            QTest::addRow("%s, de claro a Breeze Dark", Cuadros[i].nombre)
                << i << claro_ << PaletaDe(BreezeOscuro);
            QTest::addRow("%s, de Adwaita oscuro a Adwaita claro", Cuadros[i].nombre)
                << i << PaletaDe(AdwaitaOscuro) << PaletaDe(AdwaitaClaro);
            QTest::addRow("%s, de claro a otro fondo", Cuadros[i].nombre)
                << i << claro_ << ConFondoYTextoDe(claro_, AdwaitaClaro);
        }
    }

    void ElCuadroAbiertoSigueAlTemaQueCambia() {
        QFETCH(int, cuadro);
        QFETCH(QPalette, antes);
        QFETCH(QPalette, despues);
        const Cuadro& c = Cuadros[cuadro];
        const Tabla nacida = MedirCuadro(c, despues);
        const Tabla cambiada = MedirCuadro(c, antes, &despues);
        for (std::size_t i = 0; i < c.filas.size(); ++i) {
            const QString falta = DistintoAlAbrir(c.filas[i].texto, cambiada[i], nacida[i]);
            QVERIFY2(falta.isEmpty(), qPrintable(falta));
        }
    }

private:
    QPalette claro_;
};

QTEST_MAIN(ContrasteDeLosCuadros)
#include "ContrasteCuadros_test.moc"
