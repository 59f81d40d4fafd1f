#pragma once

// Lo que la ventana cumple tras cada evento, leído solo por lo que es estable: los controles de
// Form1 por su nombre de objeto, la vista de la partida, el árbol de QAccessible recorrido entero
// como lo recorre un lector de pantalla, y las ventanas y el foco que Qt conoce.
#include "game/VistaJuego.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <array>
#include <set>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class QWidget;

namespace zefrona::ui {
class Form1;
}
namespace zefrona::ui::ventana {
class Celda;
}

namespace zefrona::robustez::ventana {

// Los controles de la ventana, buscados una vez por su nombre.
struct ControlesPorNombre {
    explicit ControlesPorNombre(ui::Form1& ventana);

    std::array<ui::ventana::Celda*, 100> Label1{};
    std::array<ui::ventana::Celda*, 100> Label2{};
    QLabel* lblEstado = nullptr;
    QLabel* lblMensajes = nullptr;
    std::array<QRadioButton*, 5> Option{};
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* chkDificultad = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;
    QAction* mnuCheats = nullptr;
    QWidget* cursor = nullptr; // el marco del cursor del teclado

    // Cualquier control u objeto de la ventana por su nombre; nulo si no lo hay.
    QObject* PorNombre(const QString& nombre) const { return porNombre.value(nombre); }
    QHash<QString, QObject*> porNombre;

    // La rejilla (0 la de la computadora, 1 la del jugador) y la celda de un control; -1 si no
    // es una celda.
    int RejillaDe(const QObject* objeto, int& celda) const;
};

// Las reglas rotas, en orden; vacío si ninguna.
// Los controles muestran la vista tal cual.
void ReglasDeLaVista(const ControlesPorNombre& c, const VistaJuego& vista,
                     std::vector<std::string>& rotas);
// Qué lee el lector: el árbol entero desde la ventana, como un lector que explora, o solo los
// nodos de las celdas, que es mucho más rápido; de las celdas, todas o solo las dadas (0 a 99 las
// de la computadora, 100 a 199 las del jugador). Las lecturas de las celdas de la computadora que
// no muestran nada, sin sus coordenadas, se guardan de una vez a la otra: leer todas las celdas
// las empieza de nuevo.
struct QueLeer {
    bool arbolEntero = false;
    std::vector<int> celdas; // vacío: todas
    std::set<std::array<QString, 4>>* vacias = nullptr;
};
// El lector llega a cada celda y lee lo que muestra; las celdas de la computadora que no
// muestran nada se leen todas igual, salvo sus coordenadas: nada de un barco escondido. Un nodo
// es de una celda si es su objeto o si ocupa en la pantalla justo su lugar, como las celdas de
// una tabla.
void ReglasDelLector(ui::Form1& ventana, const ControlesPorNombre& c, const QueLeer& que,
                     std::vector<std::string>& rotas);
// El marco del cursor, si se ve, rodea la celda que tiene el foco.
void ReglasDelCursor(const ControlesPorNombre& c, std::vector<std::string>& rotas);
// Las cajas modales a la vista son las que la corrida tiene abiertas, una dentro de otra; la de
// arriba es la que Qt da como modal activa y, si el programa tiene el teclado, lo tiene ella.
void ReglasDeLasCajas(ui::Form1& ventana, const std::vector<QPointer<QWidget>>& abiertas,
                      std::vector<std::string>& rotas);

} // namespace zefrona::robustez::ventana
