#pragma once

#include "Menus.h"
#include "Rejilla.h"
#include "RotuloPulsable.h"

#include <array>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace zefrona::ui::ventana {

// Todos los controles de Form1, con los nombres del diseño. Las rejillas son arreglos de celdas
// para que quien quiera recorrerlas (el teclado, la accesibilidad, las pruebas) las tenga a mano.
struct ControlesForm1 {
    Rejilla Label1{}; // la flota de la computadora, a la izquierda
    Rejilla Label2{}; // la flota del jugador, a la derecha
    std::array<QLabel*, 4 * LadoRejilla> Label3{};
    std::array<QFrame*, 4> Line{}; // Line1..Line4

    QLabel* Picture1 = nullptr;
    QLabel* lblEstado = nullptr;
    QLabel* lblMensajes = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    RotuloPulsable* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* chkDificultad = nullptr;
    QPushButton* cmdReset = nullptr;
    std::array<QRadioButton*, 5> Option{}; // Option1..Option5
    QLabel* Image1 = nullptr;
    QLabel* Label6 = nullptr;

    QTimer* Timer1 = nullptr;
    QTimer* Timer2 = nullptr;

    MenusForm1 menus;
};

} // namespace zefrona::ui::ventana
