#pragma once

#include "Celda.h"
#include "game/Celdas.h"

#include <QFrame>
#include <array>

class QLabel;
class QWidget;

namespace zefrona::ui::ventana {

using Rejilla = std::array<Celda*, CeldasPorRejilla>;

// Las cien celdas de una rejilla, con nombres de objeto "<nombre>_<k>" (Label1_37). La celda k
// está en la fila k / 10 y la columna k % 10; las de número mayor quedan encima, así cada borde
// compartido se ve una sola vez.
Rejilla CrearRejilla(QWidget& cliente, const char* nombre, int izquierdaEnTwips);

// Las cuarenta cifras de coordenadas, Label3_0 a Label3_39: rojas sobre azul, Tahoma 18.
std::array<QLabel*, 4 * LadoRejilla> CrearCifras(QWidget& cliente);

// Las cuatro líneas alrededor de la rejilla de la computadora.
std::array<QFrame*, 4> CrearLineas(QWidget& cliente);

} // namespace zefrona::ui::ventana
