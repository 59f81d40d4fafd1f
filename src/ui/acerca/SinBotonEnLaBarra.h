#pragma once

class QWindow;

namespace zefrona::ui {

// Pide al gestor de ventanas de X11 que la ventana, todavía sin mostrar, no tenga botón en la
// barra de tareas. En Wayland no hace nada: no hay cómo pedirlo.
void SinBotonEnLaBarra(QWindow& ventana);

} // namespace zefrona::ui
