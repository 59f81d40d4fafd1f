/*
 * Keeps the accessible names of both grids in step with the view and speaks what changed in it.
 * The view is held by reference and its earlier state as a copy, so VistaMostrada has to run after
 * the view changes for the two to be compared.
 */
#include "AccesibilidadCeldas.h"

#include "Anunciador.h"
#include "CajaTrasCaja.h"
#include "InterfazCelda.h"
#include "game/CambiosALeer.h"
#include "game/DescripcionCelda.h"

#include <QAccessible>
#include <QLabel>

namespace zefrona::ui::ventana {

namespace {

void Nombrar(Bando bando, const RejillaVista& vista, Rejilla& rejilla) {
    const auto palabras = LoQueSeVe(bando, vista);
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        const QString nombre = QString::fromStdString(DescripcionDeCelda(bando, k, palabras[k]));
        // Solo se cambia lo que cambió: cada cambio es un evento para el lector.
        if (rejilla[k]->accessibleName() != nombre) {
            rejilla[k]->setAccessibleName(nombre);
        }
    }
}

} // namespace

AccesibilidadCeldas::AccesibilidadCeldas(ControlesForm1& controles, const VistaJuego& vista,
                                         QWidget& ventana)
    : QObject(&ventana), c_(controles), vista_(vista), anterior_(vista) {
    static const bool instalada = [] {
        QAccessible::installFactory(InterfazAccesible);
        return true;
    }();
    (void)instalada;
    // The cells must already exist: the announcer hangs from the parent of the first one.
    anunciador_ = new Anunciador(*c_.Label1[0]->parentWidget());
    c_.Picture1->setAccessibleName(QStringLiteral("Un barco de guerra en el mar"));
    c_.Image1->setAccessibleName(QStringLiteral("Zefrona"));
    Nombrar(Bando::Maquina, vista_.Label1, c_.Label1);
    Nombrar(Bando::Jugador, vista_.Label2, c_.Label2);
    new CajaTrasCaja(*this);
}

void AccesibilidadCeldas::ContraElBorde(Bando bando, int celda) {
    const Rejilla& rejilla = bando == Bando::Maquina ? c_.Label1 : c_.Label2;
    // Repeats the name left by the last Nombrar, as in "Borde. Tus barcos, fila 1, columna 2:
    // agua".
    anunciador_->Decir(QStringLiteral("Borde. ") + rejilla[celda]->accessibleName());
}

void AccesibilidadCeldas::VistaMostrada(std::optional<CeldaEnFoco> foco) {
    Nombrar(Bando::Maquina, vista_.Label1, c_.Label1);
    Nombrar(Bando::Jugador, vista_.Label2, c_.Label2);
    if (vista_ == anterior_) {
        return;
    }
    anunciador_->Decir(QString::fromStdString(CambiosALeer(anterior_, vista_, foco)));
    // Only now, once CambiosALeer has compared both states: copied earlier, the old one would be
    // lost.
    anterior_ = vista_;
}

} // namespace zefrona::ui::ventana
