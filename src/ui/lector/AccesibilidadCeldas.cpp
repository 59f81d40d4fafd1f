#include "AccesibilidadCeldas.h"

#include "Anunciador.h"
#include "CajaTrasCaja.h"
#include "InterfazCelda.h"
#include "TablaDeCeldas.h"
#include "palabras/CambiosALeer.h"
#include "palabras/DescripcionCelda.h"

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <utility>

namespace zefrona::ui::lector {

namespace {

// Las cifras de Label3 que encabezan las columnas y las filas de cada rejilla.
TablaDeCeldas::Cifras Cifras(const ControlesParaLeer& c, int primera) {
    TablaDeCeldas::Cifras cifras{};
    for (int i = 0; i < LadoRejilla; ++i) {
        cifras[i] = c.Label3[primera + i];
    }
    return cifras;
}

} // namespace

AccesibilidadCeldas::AccesibilidadCeldas(const ControlesParaLeer& c, const VistaJuego& vista,
                                         QWidget& ventana)
    : QObject(&ventana), vista_(vista), mostrada_(vista) {
    static const bool instalada = [] {
        QAccessible::installFactory(InterfazAccesible);
        return true;
    }();
    (void)instalada;
    QWidget& cliente = *c.Label1[0]->parentWidget();
    tablas_ = {new TablaDeCeldas(Flota::Maquina, c.Label1, Cifras(c, 0), Cifras(c, 20), cliente),
               new TablaDeCeldas(Flota::Jugador, c.Label2, Cifras(c, 10), Cifras(c, 30), cliente)};
    anunciador_ = new Anunciador(cliente);
    c.Picture1->setAccessibleName(QStringLiteral("Un barco de guerra en el mar"));
    c.Image1->setAccessibleName(QStringLiteral("Zefrona"));
    Nombrar(Flota::Maquina);
    Nombrar(Flota::Jugador);
    new CajaTrasCaja(*this);
}

void AccesibilidadCeldas::Nombrar(Flota bando) {
    const auto palabras = LoQueSeVe(bando, RejillaDe(mostrada_, bando));
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        Nombrar(bando, k, palabras[k]);
    }
}

void AccesibilidadCeldas::Nombrar(Flota bando, int celda, const std::string& loQueSeVe) {
    const Llegada llegada = llegado_ && llegado_->bando == bando && llegado_->celda == celda
                                ? llegado_->llegada
                                : Llegada::DeFuera;
    const QString nombre = QString::fromStdString(NombreAlLlegar(llegada, celda, loQueSeVe));
    QLabel& control = *tablas_[IndiceDeRejilla(bando)]->Celdas()[celda];
    // Solo se cambia lo que cambió: cada cambio es un evento para el lector.
    if (control.accessibleName() != nombre) {
        control.setAccessibleName(nombre);
    }
}

// Solo se nombra de nuevo la celda a la que se llega: la que se deja puede estar todavía en boca
// del lector, que lee los nombres después de que el foco se movió.
void AccesibilidadCeldas::Llega(Flota bando, int celda, Llegada llegada) {
    llegado_ = Llegado{bando, celda, llegada};
    Nombrar(bando, celda, LoQueSeVe(bando, RejillaDe(mostrada_, bando))[celda]);
}

// El foco se fue de la rejilla (Tab, una caja, otra ventana): a la vuelta la celda se nombra con
// sus dos coordenadas. Si se fue a otra celda, la flecha ya avisó a cuál.
void AccesibilidadCeldas::SeFue(Flota bando, int celda) {
    if (llegado_ && llegado_->bando == bando && llegado_->celda == celda) {
        llegado_.reset();
        Nombrar(bando, celda, LoQueSeVe(bando, RejillaDe(mostrada_, bando))[celda]);
    }
}

void AccesibilidadCeldas::ContraElBorde(Flota, int celda, Llegada llegada) {
    anunciador_->Decir(QString::fromStdString(zefrona::ContraElBorde(llegada, celda)));
}

void AccesibilidadCeldas::VistaMostrada(std::optional<CeldaEnFoco> foco) {
    if (vista_ == mostrada_) {
        return;
    }
    const VistaJuego anterior = std::exchange(mostrada_, vista_);
    Nombrar(Flota::Maquina);
    Nombrar(Flota::Jugador);
    anunciador_->Decir(
        QString::fromStdString(CambiosALeer(anterior, mostrada_, foco, ComoSeOyeElFoco)));
}

} // namespace zefrona::ui::lector
