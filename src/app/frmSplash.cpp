#include "frmSplash.h"

#include "LogoPresentacion.h"
#include "Version.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/Twips.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <array>
#include <qdrawutil.h>
#include <utility>

namespace zefrona::app {

namespace {

// Las medidas del diseño van en twips y pasan a píxeles dejando caer la fracción.
using Caja = ui::CajaTruncada;

// El marco de diálogo que se dibuja alrededor, ya que la ventana no lleva el del sistema.
constexpr int BordeDeDialogo = 3;
constexpr Caja AreaCliente{0, 0, 7380, 4245};
constexpr Caja Marco{150, 60, 7080, 4050};
constexpr Caja Logo{360, 795, 1815, 2385};

// Un rótulo de la presentación. Los "ajustados" toman el ancho de su texto y se apoyan en el
// borde de su alineación: los de la derecha conservan su borde derecho.
struct FichaDeRotulo {
    QLabel* RotulosDePresentacion::*destino;
    const char* nombre;
    const char* texto;
    Caja caja;
    qreal puntos;
    bool negrita;
    Qt::Alignment alineacion;
    bool ajustado;
};

constexpr Qt::Alignment Izquierda = Qt::AlignLeft | Qt::AlignTop;
constexpr Qt::Alignment Derecha = Qt::AlignRight | Qt::AlignTop;

// Las líneas de licencia y de autores son del juego; las demás, del diseño de la presentación.
constexpr const char* LineaDeLicencia = "Licencia de uso para: quien juega";
constexpr const char* LineaDeAutores = "© 2026 Los autores de Zefrona";

// Campo, nombre, texto, caja en twips relativa al marco, puntos de la letra Arial, negrita,
// alineación y si se ajusta al texto. lblVersion recibe su texto al cargar.
// clang-format off
using R = RotulosDePresentacion;
const std::array<FichaDeRotulo, 7> Rotulos{{
    {&R::lblLicenseTo,      "lblLicenseTo",      LineaDeLicencia, {120, 240, 6855, 255},   8.25,  false, Derecha,   false},
    {&R::lblCompanyProduct, "lblCompanyProduct", "Quorvant™",     {2355, 705, 1995, 435},  18,    true,  Izquierda, true},
    {&R::lblProductName,    "lblProductName",    "Zefrona",       {2400, 1140, 3420, 660}, 27.75, true,  Izquierda, true},
    {&R::lblPlatform,       "lblPlatform",       "Para Windows 95/98/NT/2000/XP",
                                                                  {3165, 2340, 3690, 285}, 12,    true,  Derecha,   true},
    {&R::lblVersion,        "lblVersion",        "",              {5580, 2700, 1275, 285}, 12,    true,  Derecha,   true},
    {&R::lblCompany,        "lblCompany",        LineaDeAutores,  {4560, 3270, 2415, 255}, 8.25,  false, Izquierda, false},
    {&R::lblWarning,        "lblWarning",        "",              {150, 3660, 6855, 195},  8.25,  false, Izquierda, false},
}};
// clang-format on

QString LineaDeVersion() {
    return QStringLiteral("Version %1.%2.%3")
        .arg(VersionMayor)
        .arg(VersionMenor)
        .arg(VersionRevision);
}

void AjustarAlTexto(QLabel& rotulo) {
    const int derecha = rotulo.geometry().right();
    rotulo.adjustSize();
    if (rotulo.alignment() & Qt::AlignRight) {
        rotulo.move(derecha - rotulo.width() + 1, rotulo.y());
    }
}

QLabel* CrearRotulo(const FichaDeRotulo& r, const QString& arial, QWidget* marco) {
    auto* rotulo = new QLabel(QString::fromUtf8(r.texto), marco);
    rotulo->setObjectName(QString::fromLatin1(r.nombre));
    QFont letra(arial);
    letra.setPointSizeF(r.puntos);
    letra.setBold(r.negrita);
    rotulo->setFont(letra);
    rotulo->setAlignment(r.alineacion);
    rotulo->setGeometry(r.caja.EnPixeles());
    return rotulo;
}

} // namespace

frmSplash::frmSplash(std::function<void()> abrirJuego, QWidget* padre)
    : QDialog(padre), abrirJuego_(std::move(abrirJuego)) {
    // Sin barra de título ni botón en la barra de tareas; el borde lo dibuja paintEvent. No es
    // del tipo presentación de Qt: ese tipo corre los eventos pendientes al mostrarse, antes de
    // que exec() empiece a esperar, y una tecla que la cerrara entonces dejaría a exec() colgado.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("frmSplash"));
    setFixedSize(AreaCliente.EnPixeles().width() + 2 * BordeDeDialogo,
                 AreaCliente.EnPixeles().height() + 2 * BordeDeDialogo);

    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        QRect lugar = rect();
        lugar.moveCenter(pantalla->geometry().center());
        move(lugar.topLeft());
    }

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setSingleShot(true);
    // Un reloj grueso de Qt puede adelantarse o atrasarse un 5 %: 75 ms en un segundo y medio.
    Timer1.setTimerType(Qt::PreciseTimer);
    Timer1.setInterval(1500);
    connect(&Timer1, &QTimer::timeout, this, &frmSplash::TickTimer1);
    Timer1.start();
}

void frmSplash::setVisible(bool visible) {
    QDialog::setVisible(visible);
    // La ventana ya está pedida al servidor, que tarda en dejarla a la vista: el contenido se
    // arma mientras tanto. Nada se pinta antes de que exec() vuelva a los eventos, así que el
    // primer cuadro sale entero.
    if (visible && !rotulos_.lblVersion) {
        ArmarContenido();
    }
}

void frmSplash::ArmarContenido() {
    // Con la ventana ya a la vista, un control nuevo queda escondido hasta que se lo muestra:
    // el área cliente se muestra al final, con todo lo que lleva dentro.
    auto* cliente = new QWidget(this);
    cliente->setGeometry(AreaCliente.EnPixeles().translated(BordeDeDialogo, BordeDeDialogo));

    auto* marco = new QGroupBox(cliente);
    marco->setObjectName(QStringLiteral("Frame1"));
    marco->setGeometry(Marco.EnPixeles());

    auto* imgLogo = new QLabel(marco);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setGeometry(Logo.EnPixeles());
    imgLogo->setPixmap(QPixmap::fromImage(LogoPresentacion()));
    imgLogo->setScaledContents(true);

    // Las letras Arial, con el nombre de la familia que de verdad las dibuja.
    const QString arial = ui::FamiliaInstalada(QString::fromLatin1(LetraDeLaPresentacion));
    for (const FichaDeRotulo& r : Rotulos) {
        rotulos_.*r.destino = CrearRotulo(r, arial, marco);
    }
    // El marco no lleva título, pero el estilo mide su letra igual: con la de un rótulo no abre
    // otra (la del sistema) antes del primer cuadro. Sin título, la letra no cambia su dibujo.
    marco->setFont(rotulos_.lblLicenseTo->font());
    CargarVentana();

    // Las teclas pasan por la ventana antes que por sus controles.
    for (QWidget* control : findChildren<QWidget*>()) {
        control->setFocusPolicy(Qt::NoFocus);
        control->installEventFilter(this);
    }
    cliente->show();
}

void frmSplash::CargarVentana() {
    rotulos_.lblVersion->setText(LineaDeVersion());
    // Con los textos puestos, los rótulos ajustados toman su ancho.
    for (const auto& r : Rotulos) {
        if (r.ajustado) {
            AjustarAlTexto(*(rotulos_.*r.destino));
        }
    }
}

void frmSplash::TickTimer1() {
    close();
    if (abrirJuego_) {
        abrirJuego_();
    }
}

void frmSplash::done(int resultado) {
    Timer1.stop();
    QDialog::done(resultado);
}

bool frmSplash::PulsarTecla(const QKeyEvent& tecla) {
    if (tecla.text().isEmpty()) {
        return false;
    }
    close();
    return true;
}

void frmSplash::keyPressEvent(QKeyEvent* evento) {
    // No se llama a QDialog::keyPressEvent: Escape cierra igual que cualquier otra tecla.
    if (!PulsarTecla(*evento)) {
        evento->ignore();
    }
}

bool frmSplash::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        return PulsarTecla(static_cast<const QKeyEvent&>(*evento));
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmSplash::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    qDrawWinPanel(&pintor, rect(), palette(), false);
}

} // namespace zefrona::app
