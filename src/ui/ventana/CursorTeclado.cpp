#include "CursorTeclado.h"

#include "Celda.h"
#include "game/Celdas.h"

#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRadioButton>
#include <QRect>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <initializer_list>

namespace zefrona::ui::ventana {

// Un aro negro y blanco alrededor de la celda del cursor: se distingue sobre la cara de botón,
// el rojo y el azul. No recibe el ratón, que sigue llegando a las celdas de debajo.
class MarcoDelCursor final : public QWidget {
public:
    explicit MarcoDelCursor(QWidget& padre) : QWidget(&padre) {
        setObjectName(QStringLiteral("cursorTeclado"));
        setAccessibleName(QStringLiteral("Cursor del teclado"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

    // El aro cubre el borde de la celda y dos píxeles por fuera; el texto queda a la vista.
    static constexpr int Ancho = 2;

    void Rodear(const QWidget& celda) {
        setGeometry(celda.geometry().adjusted(-Ancho, -Ancho, Ancho, Ancho));
        raise();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter pintor(this);
        Aro(pintor, rect(), Ancho, Qt::black);
        Aro(pintor, rect().adjusted(Ancho, Ancho, -Ancho, -Ancho), 1, Qt::white);
    }

private:
    // Solo el aro: por dentro se sigue viendo la celda.
    static void Aro(QPainter& pintor, const QRect& caja, int grueso, const QColor& color) {
        pintor.fillRect(caja.left(), caja.top(), caja.width(), grueso, color);
        pintor.fillRect(caja.left(), caja.bottom() - grueso + 1, caja.width(), grueso, color);
        pintor.fillRect(caja.left(), caja.top(), grueso, caja.height(), color);
        pintor.fillRect(caja.right() - grueso + 1, caja.top(), grueso, caja.height(), color);
    }
};

namespace {

struct Paso {
    Qt::Key tecla;
    int filas, columnas;
};

constexpr std::array<Paso, 4> Flechas{{
    {Qt::Key_Up, -1, 0},
    {Qt::Key_Down, 1, 0},
    {Qt::Key_Left, 0, -1},
    {Qt::Key_Right, 0, 1},
}};

bool EsPulsar(int tecla) {
    return tecla == Qt::Key_Space || tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
}

bool EsDeMouse(QEvent::Type tipo) {
    return tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
           tipo == QEvent::Wheel;
}

} // namespace

CursorTeclado::CursorTeclado(QWidget& ventana, const ControlesForm1& controles, Clic clic)
    : QObject(&ventana), ventana_(&ventana), rejillas_{controles.Label1, controles.Label2},
      opciones_(controles.Option), clic_(std::move(clic)),
      lectorEscucha_([] { return QAccessible::isActive(); }) {
    marco_ = new MarcoDelCursor(*rejillas_[0][0]->parentWidget());
    for (Flota bando : {Flota::Maquina, Flota::Jugador}) {
        for (ventana::Celda* celda : RejillaDe(bando)) {
            celda->setFocusPolicy(Qt::NoFocus);
        }
        RejillaDe(bando)[0]->setFocusPolicy(Qt::TabFocus);
    }
    // La colocación va primero: el teclado empieza en la rejilla del jugador, sin marco.
    RejillaDe(Flota::Jugador)[0]->setFocus(Qt::OtherFocusReason);
    // Un solo filtro para todo: el ratón sobre cualquier control de la ventana esconde el marco,
    // y las teclas y el foco de las celdas pasan también por aquí.
    qApp->installEventFilter(this);
    ParadaEnLaOpcionElegida();
}

const QWidget& CursorTeclado::Marco() const {
    return *marco_;
}

std::optional<CeldaEnFoco> CursorTeclado::CeldaConFoco() const {
    if (!focoEnCelda_) {
        return std::nullopt;
    }
    return CeldaEnFoco{conFoco_, actual_[IndiceDeRejilla(conFoco_)]};
}

bool CursorTeclado::Visible() const {
    return marco_ && marco_->isVisible();
}

bool CursorTeclado::Ubicar(const QObject* objeto, Flota& bando) const {
    for (Flota b : {Flota::Maquina, Flota::Jugador}) {
        if (RejillaDe(b)[actual_[IndiceDeRejilla(b)]] == objeto) {
            bando = b;
            return true;
        }
    }
    return false;
}

bool CursorTeclado::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (EsDeMouse(tipo)) {
        // Cualquier mano del ratón sobre la ventana esconde el marco.
        const auto* control = qobject_cast<const QWidget*>(objeto);
        if (enUso_ && control && control->window() == ventana_) {
            enUso_ = false;
            Actualizar();
        }
        return false;
    }
    if (tipo != QEvent::KeyPress && tipo != QEvent::FocusIn && tipo != QEvent::FocusOut) {
        return false;
    }
    Flota bando;
    if (!Ubicar(objeto, bando)) {
        return false;
    }
    switch (tipo) {
    case QEvent::KeyPress:
        return Tecla(bando, static_cast<const QKeyEvent&>(*evento));
    case QEvent::FocusIn: {
        const Qt::FocusReason razon = static_cast<const QFocusEvent&>(*evento).reason();
        if (razon == Qt::TabFocusReason || razon == Qt::BacktabFocusReason) {
            enUso_ = true;
        }
        focoEnCelda_ = true;
        conFoco_ = bando;
        Actualizar();
        break;
    }
    case QEvent::FocusOut:
        focoEnCelda_ = false;
        Actualizar();
        emit SeFue(bando, actual_[IndiceDeRejilla(bando)]);
        break;
    default:
        break;
    }
    return false;
}

bool CursorTeclado::Tecla(Flota bando, const QKeyEvent& tecla) {
    const Qt::KeyboardModifiers otras = tecla.modifiers() & ~Qt::KeypadModifier;
    if (otras != Qt::NoModifier) {
        return false;
    }
    const int codigo = tecla.key();
    const auto flecha = std::find_if(Flechas.begin(), Flechas.end(),
                                     [codigo](const Paso& paso) { return paso.tecla == codigo; });
    if (flecha == Flechas.end() && !EsPulsar(codigo)) {
        return false;
    }
    const bool seVeia = Visible();
    enUso_ = true;
    focoEnCelda_ = true;
    conFoco_ = bando;
    const int celda = actual_[IndiceDeRejilla(bando)];
    if (flecha != Flechas.end()) {
        const int fila = FilaDe(celda) + flecha->filas;
        const int columna = ColumnaDe(celda) + flecha->columnas;
        const Llegada llegada = flecha->filas != 0 ? Llegada::PorLaColumna : Llegada::PorLaFila;
        // En el borde el cursor se queda donde está.
        const bool dentro = EnRejilla(fila, columna);
        if (dentro) {
            emit Llega(bando, NumeroDeCelda(fila, columna), llegada);
            Elegir(bando, NumeroDeCelda(fila, columna));
        }
        RejillaDe(bando)[actual_[IndiceDeRejilla(bando)]]->setFocus(Qt::OtherFocusReason);
        Actualizar();
        if (!dentro) {
            emit ContraElBorde(bando, celda, llegada);
        }
        return true;
    }
    Actualizar();
    // Sin el marco a la vista la tecla solo lo muestra, salvo que un lector escuche. Mantenerla
    // apretada no repite el clic.
    if ((seVeia || lectorEscucha_()) && !tecla.isAutoRepeat()) {
        clic_(bando, celda);
    }
    return true;
}

void CursorTeclado::Elegir(Flota bando, int celda) {
    int& actual = actual_[IndiceDeRejilla(bando)];
    if (actual == celda) {
        return;
    }
    // Tab se detiene en una sola celda de cada rejilla: la del cursor.
    RejillaDe(bando)[actual]->setFocusPolicy(Qt::NoFocus);
    actual = celda;
    RejillaDe(bando)[actual]->setFocusPolicy(Qt::TabFocus);
}

void CursorTeclado::Actualizar() {
    if (!marco_) {
        return;
    }
    const bool verlo = enUso_ && focoEnCelda_;
    if (verlo) {
        marco_->Rodear(*RejillaDe(conFoco_)[actual_[IndiceDeRejilla(conFoco_)]]);
    }
    marco_->setVisible(verlo);
}

// Qt deja en el Tab solo la última opción que tuvo el foco. Si la colocación apaga esa opción y
// elige otra, el grupo entero queda fuera del Tab: la parada va siempre a la opción elegida.
void CursorTeclado::ParadaEnLaOpcionElegida() {
    for (QRadioButton* opcion : opciones_) {
        const auto sinTab = Qt::FocusPolicy(opcion->focusPolicy() & ~Qt::TabFocus);
        opcion->setFocusPolicy(opcion->isChecked() ? Qt::FocusPolicy(sinTab | Qt::TabFocus)
                                                   : sinTab);
    }
}

} // namespace zefrona::ui::ventana
