#pragma once

// La aplicación de Qt de la corrida de la ventana, como la deja el programa: sus recursos, sus
// letras y los textos de Qt en castellano; sin pantalla si nadie eligió otra.
class QApplication;

namespace zefrona::robustez::ventana {

// Antes de crear la aplicación.
void ElegirPantallaSinVentanas();
// Con la aplicación creada, antes de la primera corrida.
void PrepararAplicacion(QApplication& aplicacion);

} // namespace zefrona::robustez::ventana
