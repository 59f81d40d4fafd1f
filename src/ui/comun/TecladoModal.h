#pragma once

class QWidget;

namespace zefrona::ui {

// Mientras la caja modal esté a la vista, el teclado es suyo: si el escritorio se lo da a otra
// ventana del programa, que la caja bloquea, la caja lo pide de vuelta. En Wayland, al cerrarse
// una caja Qt pide que se active la ventana de atrás; si la siguiente caja aparece antes de que
// el compositor atienda ese pedido, el foco queda en la ventana bloqueada y Enter no llega a
// ninguna parte.
void RetenerTeclado(QWidget& caja);

} // namespace zefrona::ui
