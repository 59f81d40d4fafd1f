#pragma once

#include "ControlesForm1.h"
#include "game/DescripcionCelda.h"

#include <QObject>
#include <QPointer>
#include <array>

class QKeyEvent;
class QRadioButton;
class QWidget;

namespace zefrona::ui {
class Form1;
}

namespace zefrona::ui::ventana {

class MarcoDelCursor;

// Jugar sin ratón. Cada rejilla tiene una celda con el foco del teclado: las flechas la mueven,
// Tab y Mayús+Tab pasan de una rejilla a la otra y a las casillas y opciones, y la barra
// espaciadora o Intro hacen en ella lo mismo que un clic. El marco del cursor se ve solo
// mientras se usa el teclado en una rejilla; el primer clic del ratón lo esconde, así quien
// juega con el ratón ve la ventana como se diseñó.
class CursorTeclado final : public QObject {
    Q_OBJECT

public:
    explicit CursorTeclado(Form1& ventana);

    bool Visible() const;
    int CeldaActual(Bando bando) const { return actual_[Indice(bando)]; }
    const QWidget& Marco() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    static int Indice(Bando bando) { return bando == Bando::Maquina ? 0 : 1; }
    const Rejilla& RejillaDe(Bando bando) const { return rejillas_[Indice(bando)]; }
    // La rejilla y el número de una celda de la ventana; falso si el objeto no es una celda.
    bool Ubicar(const QObject* objeto, Bando& bando, int& celda) const;

    bool Tecla(Bando bando, int celda, const QKeyEvent& tecla);
    void Elegir(Bando bando, int celda);
    void Actualizar();
    void ParadaEnLaOpcionElegida();

    // Copias de lo que se usa de la ventana: el filtro sigue recibiendo eventos mientras la
    // ventana se destruye.
    const QWidget* ventana_;
    std::array<Rejilla, 2> rejillas_;
    std::array<QRadioButton*, 5> opciones_;
    std::array<int, 2> actual_{0, 0};
    bool enUso_ = false;       // la última mano fue del teclado
    bool focoEnCelda_ = false; // una celda tiene el foco
    Bando conFoco_ = Bando::Jugador;
    QPointer<MarcoDelCursor> marco_;
};

} // namespace zefrona::ui::ventana
