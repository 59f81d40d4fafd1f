#include "ControlesForm1.h"

#include "FichasDeControles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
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

template <typename T> T* Buscar(QWidget& cliente, const char* nombre) {
    return cliente.findChild<T*>(QString::fromLatin1(nombre), Qt::FindDirectChildrenOnly);
}

} // namespace

ControlesForm1 CrearControlesForm1(QWidget& cliente, QMenuBar& barra) {
    ControlesForm1 c;
    for (const FichaDeControl& ficha : FichasDeControles()) {
        CrearControl(ficha, cliente);
    }
    c.Picture1 = Buscar<QLabel>(cliente, "Picture1");
    c.lblEstado = Buscar<QLabel>(cliente, "lblEstado");
    c.lblMensajes = Buscar<QLabel>(cliente, "lblMensajes");
    c.Text1 = Buscar<QLineEdit>(cliente, "Text1");
    c.Command1 = Buscar<QPushButton>(cliente, "Command1");
    c.Label4 = Buscar<RotuloPulsable>(cliente, "Label4");
    c.Label5 = Buscar<QLabel>(cliente, "Label5");
    c.Check1 = Buscar<QCheckBox>(cliente, "Check1");
    c.Check2 = Buscar<QCheckBox>(cliente, "Check2");
    c.chkDificultad = Buscar<QCheckBox>(cliente, "chkDificultad");
    c.cmdReset = Buscar<QPushButton>(cliente, "cmdReset");
    for (std::size_t i = 0; i < c.Option.size(); ++i) {
        const QByteArray nombre = "Option" + QByteArray::number(static_cast<int>(i) + 1);
        c.Option[i] = Buscar<QRadioButton>(cliente, nombre.constData());
    }
    c.Image1 = Buscar<QLabel>(cliente, "Image1");
    c.Label6 = Buscar<QLabel>(cliente, "Label6");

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
