#pragma once

#include <functional>

class QWidget;

namespace zefrona::ui {

// Pone los colores de un control ahora y otra vez cada vez que cambia la paleta, la suya o la
// del tema del escritorio con la ventana abierta. poner debe elegirlos de la paleta de la
// aplicación: cuando llega el aviso, la del control puede no estar al día todavía. Poner los
// mismos colores no vuelve a avisar: no hay vuelta sin fin.
void SeguirAlTema(QWidget& control, std::function<void(QWidget&)> poner);

} // namespace zefrona::ui
