#pragma once

#include <functional>

namespace zefrona::app {

// El arranque: muestra la presentación de forma modal y vuelve cuando se cerró. abrirJuego
// corre solo si la presentación terminó por su reloj; tras una tecla no se abre nada.
void Main(const std::function<void()>& abrirJuego);

// Si queda alguna ventana a la vista, la que mantiene vivo al programa.
bool HayVentanaAbierta();

} // namespace zefrona::app
