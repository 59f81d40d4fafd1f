#pragma once

#include <QFont>

namespace zefrona::ui {

// Las letras de la ventana son Tahoma, Comic Sans MS, Technical y Arial. Donde falta alguna se
// registra un sustituto de aspecto parecido; tamaños y estilos quedan como se piden.
void RegistrarSustitutosDeFuentes();

// Solo la Arial de la presentación. Cargar los archivos de Tahoma cuesta unos milisegundos que
// la presentación no necesita: el resto se registra después, al abrir el juego.
void RegistrarSustitutosDePresentacion();

// La letra por defecto de los controles, la de 8 puntos para la que se midieron: Tahoma, o su
// sustituto si no está. Las ventanas la fijan en vez de tomar la del sistema, que puede ser más
// grande que lo que entra en sus controles.
QFont LetraDeLosControles();

} // namespace zefrona::ui
