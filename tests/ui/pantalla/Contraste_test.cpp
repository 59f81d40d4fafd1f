// Los textos de la ventana bajo un tema oscuro, medidos en su foto. Donde el juego fija uno de
// los dos colores de un texto (el del texto o el de su fondo), el tema no puede dejarlo peor que
// el tema claro; donde el juego fija los dos, se ven igual; donde el tema da los dos, son los del
// tema. Igual las cajitas de las casillas y los círculos de las opciones, que el tema dibuja
// sobre el azul del juego: ni su relleno contra el azul ni su marca contra el relleno se ven peor
// que con el tema claro. La ventana abierta sigue al tema cuando éste cambia.
#include "AvisosSinPantalla.h"
#include "Batalla.h"
#include "MedirContraste.h"

#include <QApplication>
#include <QCheckBox>
#include <QMenuBar>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;
using ui::Contraste;

namespace {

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

// La cajita de una casilla o el círculo de una opción, donde lo dibuja el estilo.
QRect Indicador(const Form1& ventana, const QWidget& control) {
    const bool casilla = qobject_cast<const QCheckBox*>(&control) != nullptr;
    return Rotulo(ventana, control,
                  casilla ? QStyle::SE_CheckBoxIndicator : QStyle::SE_RadioButtonIndicator);
}

// Lo de adentro de un indicador, lejos de su borde: su tilde o su punto sobre el relleno.
QRect PorDentro(const Form1& ventana, const QWidget& control) {
    return Indicador(ventana, control).adjusted(2, 2, -2, -2);
}

std::vector<QRect> Indicadores(const Form1& v, std::initializer_list<const QWidget*> controles,
                               QRect (*zona)(const Form1&, const QWidget&) = Indicador) {
    std::vector<QRect> zonas;
    for (const QWidget* control : controles) {
        zonas.push_back(zona(v, *control));
    }
    return zonas;
}

std::vector<QRect> IndicadoresDeOpciones(const Form1& v) {
    const auto& o = v.Controles().Option;
    return Indicadores(v, {o[0], o[1], o[2], o[3], o[4]});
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

// Al abrir, a media batalla, o con la caja de los trucos a la vista y un código a medio
// escribir.
enum class Momento { Inicio, Batalla, Trucos };

struct Fila {
    const char* texto;
    Momento momento;
    Regla regla;
    std::vector<QRect> (*zonas)(const Form1&);
    // Para los del tema: los dos colores que pone la paleta, fondo y tinta.
    std::pair<QPalette::ColorRole, QPalette::ColorRole> papeles{};
    const char* claseDelTema = nullptr;
    // Cómo se mide cada zona: un texto sobre su fondo, o el relleno de un indicador contra el
    // azul que lo rodea.
    Medida (*medir)(const QImage&, const QRect&) = Medir;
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
    {"código de trucos (Text1)",         Momento::Trucos,  Regla::DelTema, [](const Form1& v) { return std::vector{Entero(v, *C(v).Text1).adjusted(3, 3, -3, -3)}; },
                                                                           {QPalette::Base, QPalette::Text}},
    // Los indicadores sobre el azul: la cajita o el círculo contra el azul, y su marca contra él.
    {"cajitas habilitadas sobre el azul", Momento::Inicio, Regla::UnLado,  [](const Form1& v) { return Indicadores(v, {C(v).Check1, C(v).Check2, C(v).chkDificultad}); },
                                                                           {}, nullptr, MedirRelleno},
    {"tilde habilitada (\"Horizontal\")", Momento::Inicio, Regla::UnLado, [](const Form1& v) { return Indicadores(v, {C(v).Check1}, PorDentro); }},
    {"cajitas deshabilitadas sobre el azul", Momento::Batalla, Regla::UnLado, [](const Form1& v) { return Indicadores(v, {C(v).Check1, C(v).Check2}); },
                                                                           {}, nullptr, MedirRelleno},
    {"tildes deshabilitadas",            Momento::Batalla, Regla::UnLado,  [](const Form1& v) { return Indicadores(v, {C(v).Check1, C(v).Check2}, PorDentro); }},
    {"círculos habilitados sobre el azul", Momento::Inicio, Regla::UnLado, IndicadoresDeOpciones, {}, nullptr, MedirRelleno},
    {"punto de \"Barco 1\" elegida",    Momento::Inicio,  Regla::UnLado,  [](const Form1& v) { return Indicadores(v, {C(v).Option[0]}, PorDentro); }},
    {"círculos deshabilitados sobre el azul", Momento::Batalla, Regla::UnLado, IndicadoresDeOpciones, {}, nullptr, MedirRelleno},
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
        tabla[i] = LaPeor(foto, Filas[i].zonas(ventana), Filas[i].medir);
    }
    return tabla;
}

// La tabla de una ventana abierta con una paleta; con cambio, la paleta cambia después, con la
// ventana ya abierta, a media partida para las filas de la batalla.
Tabla MedirVentana(const QPalette& alAbrir, const QPalette* cambio = nullptr) {
    Tabla tabla(std::size(Filas));
    for (Momento momento : {Momento::Inicio, Momento::Batalla, Momento::Trucos}) {
        QApplication::setPalette(alAbrir);
        Banco banco;
        if (momento == Momento::Batalla) {
            JugarHastaMediaBatalla(banco);
            banco.ClicMaquina(44); // agua: la línea de mensajes dice el tiro
        } else if (momento == Momento::Trucos) {
            banco.Clic(banco.c().Label4);
            banco.ventana->ElegirTrucos();
            banco.c().Text1->setText("so cal");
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

} // namespace

class ContrasteBajoTemas : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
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
            informe += LineaDeTabla(Filas[i].texto, tablaClara_[i].contraste, tabla[i].contraste);
        }
        qInfo().noquote() << informe;
        for (std::size_t i = 0; i < std::size(Filas); ++i) {
            const Fila& fila = Filas[i];
            const QPalette delTema = QApplication::palette(fila.claseDelTema);
            const QString falta = FaltaALaRegla(fila.texto, fila.regla, tablaClara_[i], tabla[i],
                                                delTema.color(fila.papeles.first),
                                                delTema.color(fila.papeles.second));
            QVERIFY2(falta.isEmpty(), qPrintable(falta));
        }
        // Lo deshabilitado se sigue viendo apagado al lado de lo habilitado.
        for (auto [habilitadas, deshabilitadas] :
             {std::pair{"casillas habilitadas", "casillas deshabilitadas"},
              std::pair{"\"Barco n\" habilitadas", "\"Barco n\" deshabilitadas"},
              std::pair{"tilde habilitada (\"Horizontal\")", "tildes deshabilitadas"}}) {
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
            const QString falta = DistintoAlAbrir(Filas[i].texto, cambiada[i], nacida[i]);
            QVERIFY2(falta.isEmpty(), qPrintable(falta));
        }
    }

private:
    QPalette claro_;
    Tabla tablaClara_;
};

QTEST_MAIN(ContrasteBajoTemas)
#include "Contraste_test.moc"
