#pragma once

#include "ControlesForm1.h"

class QMenuBar;
class QWidget;

namespace zefrona::ui::ventana {

// Crea los controles en el área cliente, los de las fichas y las rejillas, y los menús en la
// barra. Los temporizadores quedan detenidos, con su período de un segundo.
ControlesForm1 CrearControlesForm1(QWidget& cliente, QMenuBar& barra);

} // namespace zefrona::ui::ventana
