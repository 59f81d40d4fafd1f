#include "FichasDeControles.h"

#include "CasillaConRenglones.h"
#include "Celda.h"
#include "Colores.h"
#include "ControlesForm1.h"
#include "ui/comun/CuadroDeDibujo.h"
#include "ui/comun/LadoLegible.h"
#include "ui/comun/PaginaWeb.h"
#include "ui/comun/PaletaClara.h"
#include "ui/comun/SeguirAlTema.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace zefrona::ui::ventana {

namespace {

constexpr Tinta PorDefecto{};
constexpr Tinta Resaltado{Tinta::Origen::TextoResaltado, 0};
constexpr Tinta Fija(QRgb rgb) {
    return {Tinta::Origen::Fija, rgb};
}
constexpr Tinta FondoAzul = Fija(Azul);
constexpr Letra DeLaVentana{};

// El destino de una ficha: un campo de ControlesForm1 o una de sus opciones.
template <auto Campo> void En(ControlesForm1& c, QWidget& control) {
    using Tipo = std::remove_pointer_t<std::remove_reference_t<decltype(c.*Campo)>>;
    c.*Campo = qobject_cast<Tipo*>(&control);
}

template <std::size_t Indice> void EnOpcion(ControlesForm1& c, QWidget& control) {
    c.Option[Indice] = qobject_cast<QRadioButton*>(&control);
}

using C = ControlesForm1;

QString Texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

std::vector<FichaDeControl> ArmarFichas() {
    const Tinta naranja = Fija(qRgb(255, 192, 128));
    const Tinta gris = Fija(qRgb(224, 224, 224));
    const Tinta amarillo = Fija(qRgb(255, 255, 128));
    const Tinta blanco = Fija(qRgb(255, 255, 255));
    const Tinta rojoOscuro = Fija(qRgb(192, 0, 0));
    const Letra titulo{"Technical", 27.75, true};
    const QString trucos =
        Texto("Para conocer los trucos, visite ") +
        QString::fromUtf8(PaginaDelAutor.data(), static_cast<qsizetype>(PaginaDelAutor.size()));
    // clang-format off
    return {
        {En<&C::Picture1>,      "Picture1",      Clase::Dibujo,         {},                  {240, 240, 3615, 2055},  PorDefecto, PorDefecto, DeLaVentana},
        {En<&C::lblEstado>,     "lblEstado",     Clase::Rotulo,         {},                  {3960, 480, 4815, 375},  FondoAzul,  naranja,    {"Comic Sans MS", 9}},
        {En<&C::lblMensajes>,   "lblMensajes",   Clase::Rotulo,         {},                  {3960, 1200, 2295, 375}, FondoAzul,  gris,       {"Tahoma", 9}},
        {En<&C::Text1>,         "Text1",         Clase::Texto,          {},                  {7080, 1440, 1335, 375}, PorDefecto, PorDefecto, DeLaVentana, false},
        {En<&C::Command1>,      "Command1",      Clase::Boton,          Texto("enter"),      {7080, 1920, 1335, 255}, PorDefecto, PorDefecto, DeLaVentana, false},
        {En<&C::Label4>,        "Label4",        Clase::RotuloPulsable, Texto("Mis barcos"), {600, 2400, 2775, 615},  FondoAzul,  amarillo,   titulo},
        {En<&C::Label5>,        "Label5",        Clase::Rotulo,         Texto("Tus barcos"), {5760, 2400, 2655, 615}, FondoAzul,  amarillo,   titulo},
        {En<&C::Check1>,        "Check1",        Clase::Casilla,        Texto("Horizontal"), {8400, 3600, 1095, 255}, FondoAzul,  Resaltado,  DeLaVentana, true, true},
        {En<&C::Check2>,        "Check2",        Clase::Casilla,        Texto("Ver tamaño de los barcos tocados"),
                                                                                             {8400, 3960, 2175, 375}, FondoAzul,  Resaltado,  DeLaVentana},
        {En<&C::chkDificultad>, "chkDificultad", Clase::Casilla,        Texto("Nivel de dificultad alto"),
                                                                                             {8400, 4440, 1935, 195}, FondoAzul,  Resaltado,  DeLaVentana},
        {En<&C::cmdReset>,      "cmdReset",      Clase::Boton,          Texto("Reiniciar"),  {8400, 4800, 1215, 615}, PorDefecto, PorDefecto, DeLaVentana, false},
        {EnOpcion<0>,           "Option1",       Clase::Opcion,         Texto("Barco 1"),    {8400, 5400, 855, 375},  FondoAzul,  blanco,     DeLaVentana, true, true},
        {EnOpcion<1>,           "Option2",       Clase::Opcion,         Texto("Barco 2"),    {8400, 5760, 855, 375},  FondoAzul,  blanco,     DeLaVentana},
        {EnOpcion<2>,           "Option3",       Clase::Opcion,         Texto("Barco 3"),    {8400, 6120, 855, 495},  FondoAzul,  blanco,     DeLaVentana},
        {EnOpcion<3>,           "Option4",       Clase::Opcion,         Texto("Barco 4"),    {8400, 6600, 855, 375},  FondoAzul,  blanco,     DeLaVentana},
        {EnOpcion<4>,           "Option5",       Clase::Opcion,         Texto("Barco 5"),    {8400, 6960, 855, 495},  FondoAzul,  blanco,     DeLaVentana},
        {En<&C::Image1>,        "Image1",        Clase::Imagen,         {},                  {0, 7440, 9555, 1545},   PorDefecto, PorDefecto, DeLaVentana},
        {En<&C::Label6>,        "Label6",        Clase::Rotulo,         trucos,              {0, 9240, 10695, 255},   PorDefecto, rojoOscuro, {"Tahoma", 9.75}, true, false, true},
    };
    // clang-format on
}

// Una imagen de los recursos con la versión @2x en pantallas de alta densidad.
QPixmap Imagen(const QString& nombre, const QString& extension, const QWidget& control) {
    const qreal densidad = control.devicePixelRatioF();
    if (densidad > 1.0) {
        QPixmap doble(QStringLiteral(":/imagenes/%1@2x.%2").arg(nombre, extension));
        if (!doble.isNull()) {
            doble.setDevicePixelRatio(2.0);
            return doble;
        }
    }
    return QPixmap(QStringLiteral(":/imagenes/%1.%2").arg(nombre, extension));
}

QLabel* CrearDibujo(QWidget& cliente) {
    // Un cuadro de dibujo con su borde hundido; el dibujo va arriba a la izquierda, recortado.
    auto* dibujo = new QLabel(&cliente);
    ConBordeDeDibujo(*dibujo);
    dibujo->setPixmap(Imagen(QStringLiteral("dibujo"), QStringLiteral("png"), *dibujo));
    return dibujo;
}

QLabel* CrearImagen(QWidget& cliente) {
    auto* imagen = new QLabel(&cliente);
    imagen->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    imagen->setPixmap(Imagen(QStringLiteral("franja"), QStringLiteral("jpg"), *imagen));
    return imagen;
}

QWidget* CrearSegunClase(const FichaDeControl& ficha, QWidget& cliente) {
    switch (ficha.clase) {
    case Clase::Rotulo:
    case Clase::RotuloPulsable: {
        QLabel* rotulo =
            ficha.clase == Clase::Rotulo ? new QLabel(&cliente) : new RotuloPulsable(&cliente);
        rotulo->setTextFormat(Qt::PlainText);
        rotulo->setText(ficha.texto);
        rotulo->setAlignment((ficha.centrado ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
        return rotulo;
    }
    case Clase::Casilla: {
        auto* casilla = new CasillaConRenglones(ficha.texto, &cliente);
        casilla->setChecked(ficha.marcado);
        return casilla;
    }
    case Clase::Opcion: {
        auto* opcion = new QRadioButton(ficha.texto, &cliente);
        opcion->setChecked(ficha.marcado);
        return opcion;
    }
    case Clase::Boton: {
        auto* boton = new QPushButton(ficha.texto, &cliente);
        // Con el foco, Intro pulsa el botón como la barra espaciadora. La ventana no tiene botón
        // por defecto: Intro en el cuadro de texto no pulsa nada.
        boton->setAutoDefault(true);
        return boton;
    }
    case Clase::Texto:
        return new QLineEdit(&cliente);
    case Clase::Dibujo:
        return CrearDibujo(cliente);
    case Clase::Imagen:
        return CrearImagen(cliente);
    }
    return nullptr;
}

QColor ColorDeTinta(const Tinta& tinta, QPalette::ColorRole papel, const QPalette& paleta) {
    switch (tinta.origen) {
    case Tinta::Origen::PorDefecto:
        return paleta.color(papel);
    case Tinta::Origen::TextoResaltado:
        return paleta.color(QPalette::HighlightedText);
    case Tinta::Origen::Fija:
        return QColor(tinta.rgb);
    }
    return paleta.color(papel);
}

// Los colores con que se ve un control: su fondo, su texto y su texto deshabilitado, y la
// cajita de una casilla o el círculo de una opción, habilitados y no, con su marca.
struct ColoresDeControl {
    QColor fondo;
    QColor tinta;
    QColor deshabilitada;
    ParDeColores indicador;
    ParDeColores indicadorDeshabilitado;
};

ParDeColores Indicador(QPalette::ColorGroup grupo, const QPalette& paleta) {
    return {paleta.color(grupo, QPalette::Base), paleta.color(grupo, QPalette::Text)};
}

ColoresDeControl ColoresCon(const FichaDeControl& ficha, const QPalette& paleta) {
    return {ColorDeTinta(ficha.fondo, QPalette::Button, paleta),
            ColorDeTinta(ficha.tinta, QPalette::ButtonText, paleta),
            paleta.color(QPalette::Disabled, QPalette::WindowText),
            Indicador(QPalette::Active, paleta), Indicador(QPalette::Disabled, paleta)};
}

// Los colores de la ficha con el tema de ahora. Donde la ficha fija un lado del par, el otro
// es el del tema solo si se lee al menos tan bien como con el tema claro: el gris del texto
// deshabilitado de un tema oscuro sobre el azul, o su fondo oscuro bajo el rojo oscuro, no. Lo
// mismo la cajita de una casilla y el círculo de una opción sobre el azul, con su marca.
ColoresDeControl ColoresLegibles(const FichaDeControl& ficha) {
    const ColoresDeControl tema = ColoresCon(ficha, QApplication::palette());
    const ColoresDeControl claro = ColoresCon(ficha, PaletaClara());
    ColoresDeControl colores = tema;
    if (ficha.fondo.origen == Tinta::Origen::Fija) {
        colores.tinta = LadoLegible(tema.fondo, tema.tinta, claro.tinta);
        colores.deshabilitada = LadoLegible(tema.fondo, tema.deshabilitada, claro.deshabilitada);
        colores.indicador = ParLegible(tema.fondo, tema.indicador, claro.indicador);
        colores.indicadorDeshabilitado =
            ParLegible(tema.fondo, tema.indicadorDeshabilitado, claro.indicadorDeshabilitado);
    } else if (ficha.tinta.origen == Tinta::Origen::Fija) {
        colores.fondo = LadoLegible(tema.tinta, tema.fondo, claro.fondo);
    }
    return colores;
}

// Los rótulos pintan su fondo con Window y su texto con WindowText, igual que las casillas y las
// opciones; sus indicadores, el relleno con Base y la marca con Text.
void PonerColores(const FichaDeControl& ficha, QWidget& control) {
    const ColoresDeControl colores = ColoresLegibles(ficha);
    QPalette paleta;
    paleta.setColor(QPalette::Window, colores.fondo);
    paleta.setColor(QPalette::WindowText, colores.tinta);
    paleta.setColor(QPalette::Base, colores.indicador.relleno);
    paleta.setColor(QPalette::Text, colores.indicador.marca);
    paleta.setColor(QPalette::Disabled, QPalette::WindowText, colores.deshabilitada);
    paleta.setColor(QPalette::Disabled, QPalette::Base, colores.indicadorDeshabilitado.relleno);
    paleta.setColor(QPalette::Disabled, QPalette::Text, colores.indicadorDeshabilitado.marca);
    control.setPalette(paleta);
}

} // namespace

const std::vector<FichaDeControl>& FichasDeControles() {
    static const std::vector<FichaDeControl> fichas = ArmarFichas();
    return fichas;
}

QWidget* CrearControl(const FichaDeControl& ficha, QWidget& cliente) {
    QWidget* control = CrearSegunClase(ficha, cliente);
    control->setObjectName(QString::fromLatin1(ficha.nombre));
    control->setGeometry(ficha.caja.EnPixeles());
    if (ficha.letra.familia) {
        QFont letra(QString::fromLatin1(ficha.letra.familia));
        letra.setPointSizeF(ficha.letra.puntos);
        letra.setItalic(ficha.letra.cursiva);
        control->setFont(letra);
    }
    if (ficha.fondo.origen != Tinta::Origen::PorDefecto ||
        ficha.tinta.origen != Tinta::Origen::PorDefecto) {
        // Cuando el tema del escritorio cambia con la ventana abierta, los colores del control
        // se vuelven a elegir con la paleta nueva.
        SeguirAlTema(*control, [ficha](QWidget& c) { PonerColores(ficha, c); });
        // Los botones se rellenan por omisión con el color de botón; aquí, con el de la ficha.
        control->setBackgroundRole(QPalette::Window);
        control->setAutoFillBackground(true);
    }
    control->setVisible(ficha.visible);
    return control;
}

} // namespace zefrona::ui::ventana
