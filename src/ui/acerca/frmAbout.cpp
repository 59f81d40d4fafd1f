#include "frmAbout.h"

#include "SinBotonEnLaBarra.h"
#include "StartSysInfo.h"
#include "ui/acerca/registro/GetKeyValue.h"
#include "ui/acerca/registro/RegistroDelSistema.h"
#include "ui/comun/CajaQt.h"
#include "ui/comun/CuadroDeDibujo.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/IconoDelJuego.h"
#include "ui/comun/LadoLegible.h"
#include "ui/comun/PaginaWeb.h"
#include "ui/comun/PaletaClara.h"
#include "ui/comun/SeguirAlTema.h"
#include "ui/comun/Twips.h"
#include "ui/lector/PalabrasEnElBoton.h"

#include <QApplication>
#include <QColor>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <QWindow>
#include <cstddef>
#include <string_view>
#include <utility>

namespace zefrona::ui {

namespace {

// Las medidas del cuadro están en twips y pasan al píxel más cercano.
using Caja = CajaRedondeada;

// Una línea horizontal, de x1 a x2 a la altura y (en twips), con su grosor en píxeles.
struct Linea {
    int x1, x2, y, grosor;
    QColor color;
};

// Line1[0] blanca y Line1[1] gris, la gris un píxel más arriba.
const std::array<Linea, 2> LineasDelSurco{{
    {105, 5654, 2460, 2, QColor(255, 255, 255)},
    {90, 5654, 2445, 1, QColor(128, 128, 128)},
}};

// El cuadro entero lleva una sola paleta. Sus textos negros son del juego: la del tema mientras
// el negro se lea sobre su fondo al menos como sobre el gris del tema claro; si no, la del tema
// claro, con botones y todo, y no unos rótulos claros sueltos en un cuadro oscuro.
void PonerPaleta(QWidget& cuadro) {
    const QColor delTema = QApplication::palette(&cuadro).color(QPalette::Window);
    const QColor fondo = LadoLegible(Qt::black, delTema, PaletaClara().color(QPalette::Window));
    // Una paleta vacía deja al cuadro con la de la aplicación.
    cuadro.setPalette(fondo == delTema ? QPalette() : PaletaClara());
}

// Un texto que se parte en renglones solo en sus blancos: Qt cortaría la dirección de la página
// después de "https://". El texto del rótulo queda como es; solo se dibuja con una marca de unión
// (U+2060, sin ancho ni dibujo) entre cada dos caracteres seguidos que no son blancos.
class RotuloPartidoEnBlancos final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QString unido;
        const QString texto = text();
        for (qsizetype i = 0; i < texto.size(); ++i) {
            unido += texto[i];
            if (i + 1 < texto.size() && !texto[i].isSpace() && !texto[i + 1].isSpace()) {
                unido += QChar(0x2060);
            }
        }
        QPainter pintor(this);
        style()->drawItemText(&pintor, contentsRect(), int(alignment()) | Qt::TextWordWrap,
                              palette(), isEnabled(), unido, foregroundRole());
    }
};

// Un rótulo del cuadro; los negros llevan ese color en cualquier tema.
QLabel* Etiqueta(QLabel* etiqueta, const char* nombre, Caja lugar, bool negra) {
    etiqueta->setObjectName(nombre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqueta->setGeometry(lugar.EnPixeles());
    if (negra) {
        QPalette paleta;
        paleta.setColor(QPalette::WindowText, Qt::black);
        etiqueta->setPalette(paleta);
    }
    return etiqueta;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, Caja lugar) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setGeometry(lugar.EnPixeles());
    return boton;
}

} // namespace

frmAbout::frmAbout(QWidget* ventanaPrincipal, Piezas piezas)
    : QDialog(ventanaPrincipal, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                    Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                    Qt::MSWindowsFixedSizeDialogHint),
      piezas_(std::move(piezas)) {
    if (!piezas_.registro) {
        piezas_.registro = registro::RegistroDelSistema();
    }
    if (!piezas_.lanzador) {
        piezas_.lanzador = std::make_unique<LanzadorQt>();
    }
    if (!piezas_.archivos) {
        piezas_.archivos = PruebaArchivoDelSistema();
    }
    if (!piezas_.cajas) {
        piezas_.cajas = std::make_unique<CajaQt>(this);
    }

    setObjectName("frmAbout");
    setWindowTitle(QString::fromUtf8("Acerca del autor"));
    setWindowIcon(IconoDelJuego());
    setModal(false);
    // Cada vez que se abre es un cuadro nuevo, en su lugar de siempre. El cerrado sigue vivo,
    // escondido, hasta que se cierra el siguiente: un lector de pantalla pregunta por él todavía
    // un rato después de cerrarse, y por un objeto que ya no existe no sabe qué decir.
    connect(this, &QDialog::finished, this, &frmAbout::SoltarLosCerradosAntes);
    const QRect cliente = Caja{2340, 1935, 5730, 3555}.EnPixeles();
    setFixedSize(cliente.size());
    setGeometry(cliente);
    // Todos los controles, con la letra de la ventana del juego: la del sistema puede no caber en
    // los botones.
    setFont(LetraDeLosControles());
    SeguirAlTema(*this, PonerPaleta);

    CrearControles();

    // Una ventana más del juego, no una que cuelga de la principal: un clic en la principal la
    // pasa adelante, y el menú que el cuadro tapa se puede usar. Un cuadro de diálogo, o una
    // ventana que el sistema sabe hija de otra, quedaría siempre encima de ella. El cuadro sigue
    // siendo hijo de la principal para Qt, que lo cierra con ella.
    create();
    windowHandle()->setTransientParent(nullptr);
    SinBotonEnLaBarra(*windowHandle());
}

frmAbout::~frmAbout() = default;

void frmAbout::CrearControles() {
    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    // Un dibujo de 32 × 32 con el borde de siempre: 540 × 540 twips.
    DelTamanoDelDibujo(*picIcon, QPixmap(":/imagenes/icono-32.png"),
                       {PixelesRedondeados(240), PixelesRedondeados(240)});

    lblTitle =
        Etiqueta(new QLabel("Quorvant Zefrona", this), "lblTitle", {1080, 240, 3885, 480}, true);
    // La versión del cuadro es fija: no sigue a la del programa.
    lblVersion = Etiqueta(new QLabel(QString::fromUtf8("Versión 1.5"), this), "lblVersion",
                          {1050, 780, 3885, 225}, false);
    lblDescription = Etiqueta(
        new RotuloPartidoEnBlancos(
            QString::fromUtf8("Muchas gracias por usar este programa. Para más información, "
                              "ayuda, trucos y más visite ") +
                QString::fromUtf8(PaginaDelAutor.data(), qsizetype(PaginaDelAutor.size())),
            this),
        "lblDescription", {1050, 1125, 3885, 1170}, true);
    lblDescription->setWordWrap(true);

    for (std::size_t i = 0; i < LineasDelSurco.size(); ++i) {
        const Linea& linea = LineasDelSurco[i];
        auto* trazo = new QFrame(this);
        trazo->setObjectName(QStringLiteral("Line1_%1").arg(i));
        trazo->setGeometry(PixelesRedondeados(linea.x1), PixelesRedondeados(linea.y),
                           PixelesRedondeados(linea.x2) - PixelesRedondeados(linea.x1),
                           linea.grosor);
        QPalette paleta = trazo->palette();
        paleta.setColor(QPalette::Window, linea.color);
        trazo->setPalette(paleta);
        trazo->setAutoFillBackground(true);
        Line1[i] = trazo;
    }

    lblDisclaimer = Etiqueta(new QLabel(this), "lblDisclaimer", {255, 2625, 3870, 825}, true);

    // OK es el botón por defecto (Enter); Escape cierra el cuadro igual que él.
    cmdOK = Boton(this, "cmdOK", "OK", {4245, 2625, 1260, 345});
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo = Boton(this, "cmdSysInfo", "&System Info...", {4260, 3075, 1245, 345});
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });

    cmdOK->setFocus();
    // Lo que Orca 48 muestra en la línea braille de un cuadro es solo el botón con el foco.
    lector::PalabrasEnElBoton(*this, {lblDescription}, *cmdOK);
}

frmAbout* frmAbout::Mostrar(QWidget* ventanaPrincipal) {
    // Un cuadro cerrado sigue vivo un rato, escondido, pero ya no cuenta.
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        auto* abierto = qobject_cast<frmAbout*>(ventana);
        if (abierto && abierto->isVisible() && abierto->parentWidget() == ventanaPrincipal) {
            abierto->AlFrente();
            return abierto;
        }
    }
    auto* cuadro = new frmAbout(ventanaPrincipal);
    cuadro->show();
    // Sin ser hijo de la principal para el gestor de ventanas, el cuadro nuevo no siempre se
    // lleva el teclado solo.
    cuadro->activateWindow();
    return cuadro;
}

void frmAbout::AlFrente() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        // Wayland no deja que un programa pase su ventana adelante, y no todo compositor entiende
        // el pedido de darle el teclado; una ventana que se vuelve a abrir, en cambio, queda
        // delante y con el teclado en todos.
        hide();
        show();
    } else {
        raise();
    }
    activateWindow();
}

void frmAbout::SoltarLosCerradosAntes() {
    if (!parentWidget()) {
        return;
    }
    for (auto* otro : parentWidget()->findChildren<frmAbout*>(Qt::FindDirectChildrenOnly)) {
        if (otro != this && !otro->isVisible()) {
            otro->deleteLater();
        }
    }
}

void frmAbout::StartSysInfo() {
    ui::StartSysInfo({*piezas_.registro, *piezas_.lanzador, *piezas_.archivos, *piezas_.cajas});
}

bool frmAbout::GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal) {
    return registro::GetKeyValue(*piezas_.registro, KeyRoot, KeyName, SubKeyRef, KeyVal);
}

} // namespace zefrona::ui
