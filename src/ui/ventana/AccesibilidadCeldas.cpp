#include "AccesibilidadCeldas.h"

#include "Anunciador.h"
#include "CajaTrasCaja.h"
#include "InterfazCelda.h"
#include "game/CambiosALeer.h"
#include "game/DescripcionCelda.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <optional>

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

std::optional<CeldaEnFoco> ConFoco(const ControlesForm1& c) {
    const QWidget* foco = QApplication::focusWidget();
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        if (c.Label1[k] == foco) {
            return CeldaEnFoco{Bando::Maquina, k};
        }
        if (c.Label2[k] == foco) {
            return CeldaEnFoco{Bando::Jugador, k};
        }
    }
    return std::nullopt;
}

// Las flechas que chocan con cada borde: la fila o la columna donde la flecha ya no avanza.
struct Borde {
    int tecla;
    bool enFila; // el borde es una fila (arriba, abajo) o una columna
    int linea;
};

constexpr Borde Bordes[] = {
    {Qt::Key_Up, true, 0},
    {Qt::Key_Down, true, LadoRejilla - 1},
    {Qt::Key_Left, false, 0},
    {Qt::Key_Right, false, LadoRejilla - 1},
};

bool ContraElBorde(int tecla, int celda) {
    for (const Borde& borde : Bordes) {
        if (borde.tecla == tecla) {
            return (borde.enFila ? FilaDe(celda) : ColumnaDe(celda)) == borde.linea;
        }
    }
    return false;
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
    anunciador_ = new Anunciador(*c_.Label1[0]->parentWidget());
    c_.Picture1->setAccessibleName(QStringLiteral("Un barco de guerra en el mar"));
    c_.Image1->setAccessibleName(QStringLiteral("Zefrona"));
    Nombrar(Bando::Maquina, vista_.Label1, c_.Label1);
    Nombrar(Bando::Jugador, vista_.Label2, c_.Label2);
    // El cursor del teclado se come las flechas: este filtro, puesto después del suyo, las ve
    // antes.
    qApp->installEventFilter(this);
    new CajaTrasCaja(*this);
}

bool AccesibilidadCeldas::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress) {
        const auto& tecla = static_cast<const QKeyEvent&>(*evento);
        if ((tecla.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            FlechaEnCelda(objeto, tecla.key());
        }
    }
    return false;
}

void AccesibilidadCeldas::FlechaEnCelda(const QObject* objeto, int tecla) {
    for (const Rejilla* rejilla : {&c_.Label1, &c_.Label2}) {
        for (int k = 0; k < CeldasPorRejilla; ++k) {
            if ((*rejilla)[k] == objeto && ContraElBorde(tecla, k)) {
                anunciador_->Decir(QStringLiteral("Borde. ") + (*rejilla)[k]->accessibleName());
            }
        }
    }
}

void AccesibilidadCeldas::VistaMostrada() {
    Nombrar(Bando::Maquina, vista_.Label1, c_.Label1);
    Nombrar(Bando::Jugador, vista_.Label2, c_.Label2);
    if (vista_ == anterior_) {
        return;
    }
    anunciador_->Decir(QString::fromStdString(CambiosALeer(anterior_, vista_, ConFoco(c_))));
    anterior_ = vista_;
}

} // namespace zefrona::ui::ventana
