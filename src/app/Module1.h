#pragma once

#include <functional>

namespace zefrona::app {

// Lo que el arranque hace con la ventana del juego, en dos tiempos: preparar la construye sin
// mostrarla, con la presentación ya pintada en pantalla, para que al tic solo quede mostrarla;
// abrir la muestra. abrir siempre encuentra hecho preparar.
struct VentanaDelJuego {
    std::function<void()> preparar;
    std::function<void()> abrir;
};

// El arranque: muestra la presentación de forma modal y vuelve cuando se cerró. El juego se abre
// solo si la presentación terminó por su reloj; tras una tecla no se abre nada.
void Main(const VentanaDelJuego& juego);

// Si queda alguna ventana a la vista, la que mantiene vivo al programa.
bool HayVentanaAbierta();

} // namespace zefrona::app
