#pragma once

#include "ControlesForm1.h"
#include "Rejilla.h"
#include "palabras/CambiosALeer.h"
#include "palabras/DescripcionCelda.h"

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>
#include <optional>
#include <utility>

class QKeyEvent;
class QRadioButton;
class QWidget;

namespace zefrona::ui::ventana {

class MarcoDelCursor;

// Jugar sin ratón. Cada rejilla tiene una celda con el foco del teclado: las flechas la mueven,
// Tab y Mayús+Tab pasan de una rejilla a la otra y a las casillas y opciones, y la barra
// espaciadora o Intro hacen en ella lo mismo que un clic. El marco del cursor se ve solo
// mientras se usa el teclado en una rejilla; el primer clic del ratón lo esconde, así quien
// juega con el ratón ve la ventana como se diseñó. Con el marco escondido, la barra o Intro
// solo lo muestran: nadie pone un barco ni dispara en una celda que no ve. Salvo si un lector de
// pantalla escucha: el lector ya dijo la celda al llegar el foco a ella, así que la tecla hace
// enseguida lo que haría con el marco a la vista, y lo muestra.
class CursorTeclado final : public QObject {
    Q_OBJECT

public:
    // Lo que hace un clic en una celda: el manejador de la ventana.
    using Clic = std::function<void(Flota, int)>;

    // Se queda con la ventana como dueña y observa sus eventos.
    CursorTeclado(QWidget& ventana, const ControlesForm1& controles, Clic clic);

    bool Visible() const;
    // La celda del cursor si tiene el foco del teclado: solo las celdas del cursor lo aceptan.
    std::optional<CeldaEnFoco> CeldaConFoco() const;
    const QWidget& Marco() const;

    // Tras cada vista mostrada: la elección de las opciones pudo cambiar.
    void AlMostrarVista() { ParadaEnLaOpcionElegida(); }

    // Si un lector de pantalla escucha; sin decir nada, lo dice Qt (QAccessible::isActive).
    void LectorEscucha(std::function<bool()> escucha) { lectorEscucha_ = std::move(escucha); }

signals:
    // Una flecha está por llevar el foco a la celda, por su fila o por su columna.
    void Llega(Flota bando, int celda, Llegada llegada);
    // El foco dejó la celda del cursor.
    void SeFue(Flota bando, int celda);
    // Una flecha chocó con el borde de la rejilla: el cursor se quedó en la celda.
    void ContraElBorde(Flota bando, int celda, Llegada llegada);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    const Rejilla& RejillaDe(Flota bando) const { return rejillas_[IndiceDeRejilla(bando)]; }
    // La rejilla cuya celda del cursor es el objeto; falso si no es ninguna de las dos. Solo
    // esas celdas aceptan el foco, así que solo ellas reciben teclas y cambios de foco.
    bool Ubicar(const QObject* objeto, Flota& bando) const;

    bool Tecla(Flota bando, const QKeyEvent& tecla);
    void Elegir(Flota bando, int celda);
    void Actualizar();
    void ParadaEnLaOpcionElegida();

    // Copias de lo que se usa de la ventana: el filtro sigue recibiendo eventos mientras la
    // ventana se destruye.
    const QWidget* ventana_;
    std::array<Rejilla, 2> rejillas_;
    std::array<QRadioButton*, 5> opciones_;
    Clic clic_;
    std::function<bool()> lectorEscucha_;
    std::array<int, 2> actual_{0, 0};
    bool enUso_ = false;       // la última mano fue del teclado
    bool focoEnCelda_ = false; // una celda tiene el foco
    Flota conFoco_ = Flota::Jugador;
    QPointer<MarcoDelCursor> marco_;
};

} // namespace zefrona::ui::ventana
