/*
 * Carries a snapshot of the game over to the window's controls, in one direction only. Labels and
 * enabled or visible flags are set on each call, while option marks and timers are first compared
 * with their current state, because setting them again would have side effects. Calling it
 * repeatedly with the same snapshot therefore leaves running timers undisturbed.
 */
#include "MostrarVista.h"

#include "Celda.h"
#include "Menus.h"
#include "Rejilla.h"
#include "game/Celdas.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <array>
#include <string>

namespace zefrona::ui::ventana {

namespace {

QString Texto(const std::string& texto) {
    return QString::fromStdString(texto);
}

void MostrarRejilla(const std::array<VistaCelda, CeldasPorRejilla>& vista, Rejilla& rejilla) {
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        rejilla[k]->setText(Texto(vista[k].Texto));
        rejilla[k]->PonerFondo(vista[k].Fondo);
    }
}

void MostrarOpciones(const VistaJuego& vista, ControlesForm1& c) {
    for (int i = 0; i < static_cast<int>(c.Option.size()); ++i) {
        QRadioButton& opcion = *c.Option[i];
        opcion.setEnabled(vista.OpcionHabilitada[i]);
        // Options count from 1 and the array from 0: a value of 3 marks Option[2], and a value
        // outside the range, such as 0, leaves all unmarked.
        const bool elegida = vista.OpcionElegida == i + 1;
        if (opcion.isChecked() != elegida) {
            // Un grupo de opciones no deja quitar la marca a la elegida; tras el quinto barco no
            // queda ninguna, así que la exclusión se suspende mientras se cambia.
            opcion.setAutoExclusive(false);
            opcion.setChecked(elegida);
            opcion.setAutoExclusive(true);
        }
    }
}

void MostrarTimer(bool activo, QTimer& timer) {
    if (activo && !timer.isActive()) {
        // Calling start() on a running QTimer restarts its interval, so it is called only when the
        // timer is idle.
        timer.start();
    } else if (!activo && timer.isActive()) {
        timer.stop();
    }
}

// Timer1 recuerda el último arranque que mostró: uno nuevo lo hace contar desde cero.
void MostrarTimer1(const VistaJuego& vista, QTimer& timer) {
    const char* const Visto = "arranqueMostrado";
    // A property not yet set reads as 0. If 2 was recorded and the view brings 3, the timer
    // restarts even while running; with 3 again it is left alone.
    if (vista.Timer1Activo && timer.property(Visto).toUInt() != vista.Timer1Arranques) {
        timer.start();
    }
    // Recorded even while inactive; a later activation still starts the timer, because the next
    // call finds it stopped.
    timer.setProperty(Visto, vista.Timer1Arranques);
    MostrarTimer(vista.Timer1Activo, timer);
}

} // namespace

void MostrarVista(const VistaJuego& vista, ControlesForm1& c) {
    MostrarRejilla(vista.Label1, c.Label1);
    MostrarRejilla(vista.Label2, c.Label2);
    c.lblEstado->setText(Texto(vista.lblEstado));
    c.lblMensajes->setText(Texto(vista.lblMensajes));
    MostrarOpciones(vista, c);
    // Only the enabled state is written; whether the box is ticked stays as it was.
    c.Check1->setEnabled(vista.Check1Habilitado);
    c.Check2->setEnabled(vista.Check2Habilitado);
    MostrarTimer1(vista, *c.Timer1);
    MostrarTimer(vista.Timer2Activo, *c.Timer2);
    c.menus.mnuCheats->setVisible(vista.mnuCheatsVisible);
    c.Command1->setVisible(vista.Command1Visible);
    c.Text1->setVisible(vista.Text1Visible);
}

} // namespace zefrona::ui::ventana
