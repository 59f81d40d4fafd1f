#pragma once

#include <functional>

class QWidget;

namespace zefrona::ui {

// Pone los colores de un control ahora y otra vez cada vez que cambia el tema del escritorio
// con la ventana abierta, mientras el control viva. poner debe elegirlos de la paleta de la
// aplicación: cuando llega el aviso, la del control puede no estar al día todavía.
void SeguirAlTema(QWidget& control, std::function<void(QWidget&)> poner);

} // namespace zefrona::ui
