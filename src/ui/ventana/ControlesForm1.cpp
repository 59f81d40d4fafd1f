/*
 * Builds the window's controls and gathers pointers to them in one struct. Table-driven controls
 * come first, then lines, digits, grids, timers and menus.
 */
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
    // The parent deletes the timer, so the struct's pointer must not outlive cliente.
    auto* timer = new QTimer(&cliente);
    timer->setObjectName(QString::fromLatin1(nombre));
    timer->setInterval(PeriodoTimer);
    return timer;
}

} // namespace

ControlesForm1 CrearControlesForm1(QWidget& cliente, QMenuBar& barra) {
    ControlesForm1 c;
    // Table order matters: Qt stacks later siblings above earlier ones and follows creation order
    // for Tab by default.
    for (const FichaDeControl& ficha : FichasDeControles()) {
        // destino narrows the widget with qobject_cast, so a field whose type doesn't match the
        // created class ends up null.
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
