#pragma once

namespace zefrona::ui {

// Las letras de la ventana son Tahoma, Comic Sans MS, Technical y Arial. Donde falta alguna se
// registra un sustituto de aspecto parecido; tamaños y estilos quedan como se piden.
void RegistrarSustitutosDeFuentes();

// Solo la Arial de la presentación. Cargar los archivos de Tahoma cuesta unos milisegundos que
// la presentación no necesita: el resto se registra después, al abrir el juego.
void RegistrarSustitutosDePresentacion();

} // namespace zefrona::ui
