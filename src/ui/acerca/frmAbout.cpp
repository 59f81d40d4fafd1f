#include "frmAbout.h"

#include "StartSysInfo.h"
#include "ui/acerca/registro/GetKeyValue.h"
#include "ui/acerca/registro/RegistroDelSistema.h"
#include "ui/comun/CajaQt.h"
#include "ui/comun/IconoDelJuego.h"
#include "ui/comun/LadoLegible.h"
#include "ui/comun/PaginaWeb.h"
#include "ui/comun/PaletaClara.h"
#include "ui/comun/SeguirAlTema.h"
#include "ui/comun/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <initializer_list>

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

// Un texto negro sobre el fondo del cuadro. El negro es del juego; el fondo es el del tema
// mientras el negro se lea sobre él al menos como sobre el gris del tema claro, y si no, ese
// gris: un tema oscuro no deja el título casi invisible. Sin texto no hay nada que leer y el
// fondo queda el del cuadro.
void PonerNegra(QLabel& etiqueta) {
    const QColor negro(Qt::black);
    const QColor delTema = QApplication::palette(etiqueta.parentWidget()).color(QPalette::Window);
    const QColor fondo = etiqueta.text().isEmpty()
                             ? delTema
                             : LadoLegible(negro, delTema, PaletaClara().color(QPalette::Window));
    QPalette paleta;
    paleta.setColor(QPalette::WindowText, negro);
    paleta.setColor(QPalette::Window, fondo);
    etiqueta.setPalette(paleta);
}

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QString& texto, Caja lugar, bool negra) {
    auto* etiqueta = new QLabel(texto, padre);
    etiqueta->setObjectName(nombre);
    etiqueta->setTextFormat(Qt::PlainText);
    etiqueta->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    etiqueta->setGeometry(lugar.EnPixeles());
    if (negra) {
        etiqueta->setAutoFillBackground(true);
        SeguirAlTema(*etiqueta, [etiqueta](QWidget&) { PonerNegra(*etiqueta); });
    }
    return etiqueta;
}

QPushButton* Boton(QWidget* padre, const char* nombre, const QString& texto, Caja lugar) {
    auto* boton = new QPushButton(texto, padre);
    boton->setObjectName(nombre);
    boton->setGeometry(lugar.EnPixeles());
    return boton;
}

// Todo el cuadro lleva una sola letra, la del sistema. Los botones son angostos: si con ella el
// texto de alguno no deja un margen a cada lado, se achica la letra del cuadro entero, nunca la
// de un solo control. Los botones no cambian de tamaño.
void AjustarLetra(QWidget& cuadro, std::initializer_list<const QPushButton*> botones) {
    constexpr int Margenes = 8;
    QFont letra = cuadro.font();
    const auto cabe = [&letra](const QPushButton* boton) {
        const QString texto = QString(boton->text()).remove('&');
        return QFontMetrics(letra).horizontalAdvance(texto) <= boton->width() - Margenes;
    };
    while (!std::all_of(botones.begin(), botones.end(), cabe) && letra.pointSizeF() > 6) {
        letra.setPointSizeF(letra.pointSizeF() - 0.5);
    }
    cuadro.setFont(letra);
}

} // namespace

frmAbout::frmAbout(QWidget* ventanaPrincipal, Piezas piezas)
    : QDialog(ventanaPrincipal, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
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
    // Cada vez que se abre es un cuadro nuevo, en su lugar de siempre.
    setAttribute(Qt::WA_DeleteOnClose);
    const QRect cliente = Caja{2340, 1935, 5730, 3555}.EnPixeles();
    setFixedSize(cliente.size());
    setGeometry(cliente);

    CrearControles();
}

frmAbout::~frmAbout() = default;

void frmAbout::CrearControles() {
    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setPixmap(QPixmap(":/imagenes/icono-32.png"));
    picIcon->setGeometry(PixelesRedondeados(240), PixelesRedondeados(240), 32, 32);

    lblTitle = Etiqueta(this, "lblTitle", "Quorvant Zefrona", {1080, 240, 3885, 480}, true);
    // La versión del cuadro es fija: no sigue a la del programa.
    lblVersion = Etiqueta(this, "lblVersion", QString::fromUtf8("Versión 1.5"),
                          {1050, 780, 3885, 225}, false);
    lblDescription = Etiqueta(
        this, "lblDescription",
        QString::fromUtf8("Muchas gracias por usar este programa. Para más información, ayuda, "
                          "trucos y más visite ") +
            QString::fromUtf8(PaginaDelAutor.data(), qsizetype(PaginaDelAutor.size())),
        {1050, 1125, 3885, 1170}, true);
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

    lblDisclaimer = Etiqueta(this, "lblDisclaimer", QString(), {255, 2625, 3870, 825}, true);

    // OK es el botón por defecto (Enter); Escape cierra el cuadro igual que él.
    cmdOK = Boton(this, "cmdOK", "OK", {4245, 2625, 1260, 345});
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    cmdSysInfo = Boton(this, "cmdSysInfo", "&System Info...", {4260, 3075, 1245, 345});
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(); });
    AjustarLetra(*this, {cmdOK, cmdSysInfo});

    cmdOK->setFocus();
}

frmAbout* frmAbout::Mostrar(QWidget* ventanaPrincipal) {
    // Un cuadro que se está cerrando sigue vivo un momento, pero ya no cuenta.
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        auto* abierto = qobject_cast<frmAbout*>(ventana);
        if (abierto && abierto->isVisible() && abierto->parentWidget() == ventanaPrincipal) {
            abierto->raise();
            abierto->activateWindow();
            return abierto;
        }
    }
    auto* cuadro = new frmAbout(ventanaPrincipal);
    cuadro->show();
    return cuadro;
}

void frmAbout::StartSysInfo() {
    ui::StartSysInfo({*piezas_.registro, *piezas_.lanzador, *piezas_.archivos, *piezas_.cajas});
}

bool frmAbout::GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                           const std::string& SubKeyRef, std::string& KeyVal) {
    return registro::GetKeyValue(*piezas_.registro, KeyRoot, KeyName, SubKeyRef, KeyVal);
}

} // namespace zefrona::ui
