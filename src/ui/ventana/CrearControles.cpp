#include "CrearControles.h"

#include "CasillaConRenglones.h"
#include "Colores.h"
#include "FichasDeControles.h"
#include "Rejilla.h"
#include "RotuloPulsable.h"
#include "ui/comun/LadoLegible.h"
#include "ui/comun/PaletaClara.h"
#include "ui/comun/SeguirAlTema.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace zefrona::ui::ventana {

namespace {

// Los dos temporizadores laten cada segundo; la carga y las reglas los encienden.
constexpr int PeriodoTimer = 1000;

QTimer* CrearTimer(QWidget& cliente, const char* nombre) {
    auto* timer = new QTimer(&cliente);
    timer->setObjectName(QString::fromLatin1(nombre));
    timer->setInterval(PeriodoTimer);
    return timer;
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
    dibujo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    dibujo->setLineWidth(2);
    dibujo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

// Crea el control de una ficha dentro del área cliente, con su nombre de objeto y los colores
// de la ficha, que se vuelven a poner cada vez que cambia la paleta del sistema.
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

} // namespace

ControlesForm1 CrearControlesForm1(QWidget& cliente, QMenuBar& barra) {
    ControlesForm1 c;
    for (const FichaDeControl& ficha : FichasDeControles()) {
        ficha.destino(c, *CrearControl(ficha, cliente));
    }

    c.Line = CrearLineas(cliente);
    c.Label3 = CrearCifras(cliente);
    c.Label1 = CrearRejilla(cliente, "Label1", IzquierdaRejillaMaquina);
    c.Label2 = CrearRejilla(cliente, "Label2", IzquierdaRejillaJugador);

    c.Timer1 = CrearTimer(cliente, "Timer1");
    c.Timer2 = CrearTimer(cliente, "Timer2");
    c.menus = CrearMenus(barra);
    return c;
}

} // namespace zefrona::ui::ventana
