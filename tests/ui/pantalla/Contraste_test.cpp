// Los textos de la ventana bajo un tema oscuro, medidos en su foto. Donde el juego fija uno de
// los dos colores de un texto (el del texto o el de su fondo), el tema no puede dejarlo peor que
// el tema claro; donde el juego fija los dos, se ven igual; donde el tema da los dos, son los del
// tema. La ventana abierta sigue al tema cuando éste cambia.
#include "Batalla.h"
#include "ui/ventana/Colores.h"

#include <QApplication>
#include <QHash>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <algorithm>
#include <string_view>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;
using ui::ventana::Contraste;

namespace {

// Un tema como lo deja el escritorio: los colores de cada papel, iguales en los grupos activo e
// inactivo, y los del grupo deshabilitado.
struct Tema {
    const char* nombre;
    QRgb ventana, texto, base, boton, textoDeBoton, resaltado, textoResaltado, deshabilitado;
};

QPalette PaletaDe(const Tema& t) {
    QPalette paleta{QColor(t.boton), QColor(t.ventana)};
    for (auto [papel, rgb] :
         {std::pair{QPalette::WindowText, t.texto}, std::pair{QPalette::Text, t.texto},
          std::pair{QPalette::Base, t.base}, std::pair{QPalette::ButtonText, t.textoDeBoton},
          std::pair{QPalette::Highlight, t.resaltado},
          std::pair{QPalette::HighlightedText, t.textoResaltado},
          std::pair{QPalette::ToolTipBase, t.ventana}, std::pair{QPalette::ToolTipText, t.texto}}) {
        paleta.setColor(papel, QColor(rgb));
    }
    for (auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        paleta.setColor(QPalette::Disabled, papel, QColor(t.deshabilitado));
    }
    return paleta;
}

// Los colores de Breeze Dark, el esquema de KDE, y los del Adwaita oscuro de GTK tal como llegan
// a Qt; Adwaita claro, con un gris de botones más claro que el de siempre, para ver que la
// ventana sigue al tema cuando éste cambia.
// clang-format off
constexpr Tema BreezeOscuro  {"Breeze Dark",    0x31363b, 0xeff0f1, 0x232629, 0x31363b, 0xeff0f1, 0x3daee9, 0xeff0f1, 0x6e7175};
constexpr Tema AdwaitaOscuro {"Adwaita oscuro", 0x353535, 0xeeeeec, 0x2d2d2d, 0x353535, 0xeeeeec, 0x15539e, 0xffffff, 0x919190};
constexpr Tema AdwaitaClaro  {"Adwaita claro",  0xf6f5f4, 0x2e3436, 0xffffff, 0xf6f5f4, 0x2e3436, 0x3584e4, 0xffffff, 0x929595};
// clang-format on

// Lo que dice la foto de un texto: el color más frecuente de su zona es el fondo; el que más se
// aparta de él, la tinta.
struct Medida {
    QRgb fondo = 0;
    QRgb tinta = 0;
    double contraste = 1;
};

Medida Medir(const QImage& foto, const QRect& zona) {
    QHash<QRgb, int> cuenta;
    for (int y = zona.top(); y <= zona.bottom(); ++y) {
        for (int x = zona.left(); x <= zona.right(); ++x) {
            ++cuenta[foto.pixel(x, y)];
        }
    }
    Medida medida;
    int masVisto = 0;
    for (auto color = cuenta.cbegin(); color != cuenta.cend(); ++color) {
        if (color.value() > masVisto) {
            masVisto = color.value();
            medida.fondo = color.key();
        }
    }
    medida.tinta = medida.fondo;
    for (auto color = cuenta.cbegin(); color != cuenta.cend(); ++color) {
        const double contraste = Contraste(QColor(color.key()), QColor(medida.fondo));
        if (contraste > medida.contraste) {
            medida.contraste = contraste;
            medida.tinta = color.key();
        }
    }
    return medida;
}

// Dónde está cada control en la foto de la ventana.
QRect EnLaVentana(const Form1& ventana, const QWidget& control, const QRect& zona) {
    return zona.translated(control.mapTo(&ventana, QPoint(0, 0)));
}

QRect Entero(const Form1& ventana, const QWidget& control) {
    return EnLaVentana(ventana, control, control.rect());
}

// El texto de una casilla o de una opción, sin la marca que dibuja el estilo a su izquierda.
QRect Rotulo(const Form1& ventana, const QWidget& control, QStyle::SubElement contenido) {
    QStyleOptionButton opcion;
    opcion.initFrom(&control);
    return EnLaVentana(ventana, control,
                       control.style()->subElementRect(contenido, &opcion, &control));
}

// Las celdas de las dos rejillas con texto sobre un fondo, sin su borde.
std::vector<QRect> Celdas(const Form1& ventana, Fondo fondo) {
    std::vector<QRect> zonas;
    for (const Rejilla* rejilla : {&ventana.Controles().Label1, &ventana.Controles().Label2}) {
        for (const Celda* celda : *rejilla) {
            if (celda->Fondo() == fondo && !celda->text().trimmed().isEmpty()) {
                zonas.push_back(Entero(ventana, *celda).adjusted(1, 1, -1, -1));
            }
        }
    }
    return zonas;
}

enum class Momento { Inicio, Batalla };

// Quién pone los colores de un texto: el juego los dos, el juego uno y el tema el otro, o el
// tema los dos.
enum class Regla { Fija, UnLado, DelTema };

struct Fila {
    const char* texto;
    Momento momento;
    Regla regla;
    std::vector<QRect> (*zonas)(const Form1&);
    // Para los del tema: los dos colores que pone la paleta, fondo y tinta.
    std::pair<QPalette::ColorRole, QPalette::ColorRole> papeles{};
    const char* claseDelTema = nullptr;
};

const ControlesForm1& C(const Form1& v) {
    return v.Controles();
}

// clang-format off
const Fila Filas[] = {
    {"línea de estado (lblEstado)",      Momento::Batalla, Regla::Fija,    [](const Form1& v) { return std::vector{Entero(v, *C(v).lblEstado)}; }},
    {"línea de mensajes (lblMensajes)",  Momento::Batalla, Regla::Fija,    [](const Form1& v) { return std::vector{Entero(v, *C(v).lblMensajes)}; }},
    {"\"Mis barcos\", \"Tus barcos\"",   Momento::Inicio,  Regla::Fija,    [](const Form1& v) { return std::vector{Entero(v, *C(v).Label4), Entero(v, *C(v).Label5)}; }},
    {"cifras rojas sobre azul",          Momento::Inicio,  Regla::Fija,    [](const Form1& v) { return std::vector{Entero(v, *C(v).Label3[0]), Entero(v, *C(v).Label3[39])}; }},
    {"\"Barco n\" habilitadas",          Momento::Inicio,  Regla::Fija,    [](const Form1& v) {
        std::vector<QRect> zonas;
        for (const QRadioButton* opcion : C(v).Option) { zonas.push_back(Rotulo(v, *opcion, QStyle::SE_RadioButtonContents)); }
        return zonas; }},
    {"línea de trucos en rojo oscuro (Label6)", Momento::Inicio, Regla::UnLado, [](const Form1& v) { return std::vector{Entero(v, *C(v).Label6)}; }},
    {"casillas habilitadas",             Momento::Inicio,  Regla::UnLado,  [](const Form1& v) {
        return std::vector{Rotulo(v, *C(v).Check1, QStyle::SE_CheckBoxContents), Rotulo(v, *C(v).Check2, QStyle::SE_CheckBoxContents),
                           Rotulo(v, *C(v).chkDificultad, QStyle::SE_CheckBoxContents)}; }},
    {"casillas deshabilitadas",          Momento::Batalla, Regla::UnLado,  [](const Form1& v) {
        return std::vector{Rotulo(v, *C(v).Check1, QStyle::SE_CheckBoxContents), Rotulo(v, *C(v).Check2, QStyle::SE_CheckBoxContents)}; }},
    {"\"Barco n\" deshabilitadas",       Momento::Batalla, Regla::UnLado,  [](const Form1& v) {
        std::vector<QRect> zonas;
        for (const QRadioButton* opcion : C(v).Option) { zonas.push_back(Rotulo(v, *opcion, QStyle::SE_RadioButtonContents)); }
        return zonas; }},
    {"\"X\" y números en celda roja",    Momento::Batalla, Regla::UnLado,  [](const Form1& v) { return Celdas(v, Fondo::Rojo); }},
    {"\".\" en celda azul",              Momento::Batalla, Regla::UnLado,  [](const Form1& v) { return Celdas(v, Fondo::Azul); }},
    {"números de barco en celda",        Momento::Batalla, Regla::DelTema, [](const Form1& v) { return Celdas(v, Fondo::CaraBoton); },
                                                                           {QPalette::Button, QPalette::ButtonText}},
    {"menú (\"Archivo\", \"Ayuda\")",    Momento::Inicio,  Regla::DelTema, [](const Form1& v) {
        std::vector<QRect> zonas;
        for (const QAction* menu : v.menuBar()->actions()) {
            if (menu->isVisible()) { zonas.push_back(EnLaVentana(v, *v.menuBar(), v.menuBar()->actionGeometry(const_cast<QAction*>(menu)))); }
        }
        return zonas; },                                                   {QPalette::Window, QPalette::WindowText}, "QMenuBar"},
};
// clang-format on

// La medida de cada fila, la peor de sus zonas.
using Tabla = std::vector<Medida>;

Tabla MedirFotos(Form1& ventana, Momento momento, Tabla tabla) {
    const QImage foto = ventana.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (std::size_t i = 0; i < std::size(Filas); ++i) {
        if (Filas[i].momento != momento) {
            continue;
        }
        std::vector<QRect> zonas = Filas[i].zonas(ventana);
        Medida peor;
        peor.contraste = 1e9;
        for (const QRect& zona : zonas) {
            const Medida medida = Medir(foto, zona & foto.rect());
            if (medida.contraste < peor.contraste) {
                peor = medida;
            }
        }
        tabla[i] = zonas.empty() ? Medida{} : peor;
    }
    return tabla;
}

// La tabla de una ventana abierta con una paleta; con cambio, la paleta cambia después, con la
// ventana ya abierta, a media partida para las filas de la batalla.
Tabla MedirVentana(const QPalette& alAbrir, const QPalette* cambio = nullptr) {
    Tabla tabla(std::size(Filas));
    for (Momento momento : {Momento::Inicio, Momento::Batalla}) {
        QApplication::setPalette(alAbrir);
        Banco banco;
        if (momento == Momento::Batalla) {
            JugarHastaMediaBatalla(banco);
            banco.ClicMaquina(44); // agua: la línea de mensajes dice el tiro
        }
        if (cambio) {
            // Qt avisa a las ventanas del cambio con eventos en cola; se entregan sin correr los
            // temporizadores.
            QApplication::setPalette(*cambio);
            QCoreApplication::sendPostedEvents();
        }
        tabla = MedirFotos(*banco.ventana, momento, std::move(tabla));
    }
    return tabla;
}

std::size_t IndiceDe(const char* texto) {
    const auto fila = std::find_if(std::begin(Filas), std::end(Filas), [&](const Fila& f) {
        return std::string_view(f.texto) == texto;
    });
    return static_cast<std::size_t>(fila - std::begin(Filas));
}

QString Color(QRgb rgb) {
    return QColor(rgb).name();
}

} // namespace

class ContrasteBajoTemas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        PrepararAplicacion();
        claro_ = QApplication::palette();
        tablaClara_ = MedirVentana(claro_);
    }

    void cleanup() { QApplication::setPalette(claro_); }

    void ElContrasteEsElDeLasPautas_data() {
        QTest::addColumn<QColor>("uno");
        QTest::addColumn<QColor>("otro");
        QTest::addColumn<double>("contraste");
        QTest::newRow("negro y blanco") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("iguales") << QColor(QRgb{0x777777}) << QColor(QRgb{0x777777}) << 1.0;
        QTest::newRow("en cualquier orden")
            << QColor(QRgb{0x0000ff}) << QColor(QRgb{0xffffff}) << 8.59;
        QTest::newRow("rojo oscuro sobre gris")
            << QColor(QRgb{0xc00000}) << QColor(QRgb{0xefefef}) << 5.63;
        QTest::newRow("negro sobre rojo")
            << QColor(QRgb{0x000000}) << QColor(QRgb{0xff0000}) << 5.25;
        QTest::newRow("gris medio sobre blanco")
            << QColor(QRgb{0x767676}) << QColor(QRgb{0xffffff}) << 4.54;
    }

    void ElContrasteEsElDeLasPautas() {
        QFETCH(QColor, uno);
        QFETCH(QColor, otro);
        QFETCH(double, contraste);
        QVERIFY2(std::abs(Contraste(uno, otro) - contraste) < 0.01,
                 qPrintable(QString::number(Contraste(uno, otro))));
        QCOMPARE(Contraste(otro, uno), Contraste(uno, otro));
    }

    void NingunTextoSeLeePeorQueConElTemaClaro_data() {
        QTest::addColumn<QPalette>("paleta");
        for (const Tema& tema : {BreezeOscuro, AdwaitaOscuro, AdwaitaClaro}) {
            QTest::newRow(tema.nombre) << PaletaDe(tema);
        }
    }

    void NingunTextoSeLeePeorQueConElTemaClaro() {
        QFETCH(QPalette, paleta);
        const Tabla tabla = MedirVentana(paleta);
        QApplication::setPalette(paleta);
        QString informe =
            QString("\n%1 | claro | %2\n").arg("texto", -42).arg(QTest::currentDataTag());
        for (std::size_t i = 0; i < std::size(Filas); ++i) {
            informe += QString("%1 | %2 | %3\n")
                           .arg(QString::fromUtf8(Filas[i].texto), -42)
                           .arg(tablaClara_[i].contraste, 5, 'f', 2)
                           .arg(tabla[i].contraste, 5, 'f', 2);
        }
        qInfo().noquote() << informe;
        for (std::size_t i = 0; i < std::size(Filas); ++i) {
            const Fila& fila = Filas[i];
            const Medida& clara = tablaClara_[i];
            const Medida& medida = tabla[i];
            const QString cual =
                QString("%1: %2 sobre %3, %4; con el tema claro %5")
                    .arg(QString::fromUtf8(fila.texto), Color(medida.tinta), Color(medida.fondo))
                    .arg(medida.contraste, 0, 'f', 2)
                    .arg(clara.contraste, 0, 'f', 2);
            QVERIFY2(clara.contraste > 1.5, qPrintable("sin texto a la vista: " + cual));
            switch (fila.regla) {
            case Regla::Fija:
                QVERIFY2(medida.fondo == clara.fondo && medida.tinta == clara.tinta,
                         qPrintable(cual));
                break;
            case Regla::UnLado:
                QVERIFY2(medida.contraste >= clara.contraste - 0.005, qPrintable(cual));
                break;
            case Regla::DelTema: {
                const QPalette delTema = QApplication::palette(fila.claseDelTema);
                const double esperado = Contraste(delTema.color(fila.papeles.first),
                                                  delTema.color(fila.papeles.second));
                QVERIFY2(QColor(medida.fondo) == delTema.color(fila.papeles.first),
                         qPrintable(cual));
                // El suavizado de las letras chicas no llega del todo al color de la tinta.
                QVERIFY2(medida.contraste > 0.8 * esperado && medida.contraste < 1.05 * esperado,
                         qPrintable(cual + QString("; el tema da %1").arg(esperado)));
                break;
            }
            }
        }
        // Lo deshabilitado se sigue viendo apagado al lado de lo habilitado.
        for (auto [habilitadas, deshabilitadas] :
             {std::pair{"casillas habilitadas", "casillas deshabilitadas"},
              std::pair{"\"Barco n\" habilitadas", "\"Barco n\" deshabilitadas"}}) {
            const Medida& una = tabla[IndiceDe(habilitadas)];
            const Medida& otra = tabla[IndiceDe(deshabilitadas)];
            QVERIFY2(otra.contraste < 0.8 * una.contraste,
                     qPrintable(QString("%1 %2, %3 %4")
                                    .arg(habilitadas)
                                    .arg(una.contraste, 0, 'f', 2)
                                    .arg(deshabilitadas)
                                    .arg(otra.contraste, 0, 'f', 2)));
        }
    }

    // Un tema que cambia con la ventana abierta, también a media partida, la deja como si se
    // hubiera abierto con él.
    void LaVentanaAbiertaSigueAlTemaQueCambia_data() {
        QTest::addColumn<QPalette>("antes");
        QTest::addColumn<QPalette>("despues");
        QTest::newRow("de claro a Adwaita claro") << claro_ << PaletaDe(AdwaitaClaro);
        QTest::newRow("de Adwaita claro a Breeze Dark")
            << PaletaDe(AdwaitaClaro) << PaletaDe(BreezeOscuro);
        QTest::newRow("de claro a Adwaita oscuro") << claro_ << PaletaDe(AdwaitaOscuro);
    }

    void LaVentanaAbiertaSigueAlTemaQueCambia() {
        QFETCH(QPalette, antes);
        QFETCH(QPalette, despues);
        const Tabla nacida = MedirVentana(despues);
        const Tabla cambiada = MedirVentana(antes, &despues);
        for (std::size_t i = 0; i < std::size(Filas); ++i) {
            QVERIFY2(cambiada[i].fondo == nacida[i].fondo && cambiada[i].tinta == nacida[i].tinta,
                     qPrintable(QString("%1: %2 sobre %3 tras el cambio, %4 sobre %5 al abrir")
                                    .arg(QString::fromUtf8(Filas[i].texto),
                                         Color(cambiada[i].tinta), Color(cambiada[i].fondo),
                                         Color(nacida[i].tinta), Color(nacida[i].fondo))));
        }
    }

private:
    QPalette claro_;
    Tabla tablaClara_;
};

QTEST_MAIN(ContrasteBajoTemas)
#include "Contraste_test.moc"
