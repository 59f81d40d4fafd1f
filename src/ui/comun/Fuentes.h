#pragma once

namespace zefrona::ui {

// Las letras de la ventana son Tahoma, Comic Sans MS, Technical y Arial. Donde falta alguna se
// registra un sustituto de aspecto parecido; tamaños y estilos quedan como se piden.
void RegistrarSustitutosDeFuentes();

} // namespace zefrona::ui
