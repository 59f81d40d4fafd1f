#pragma once

#include <QImage>

namespace zefrona::app {

// El logo de la presentación: el icono de 128 px guardado en píxeles crudos RGBA, sin
// comprimir en formato de imagen. Leer un PNG pone en marcha los lectores de imágenes de Qt,
// que revisan y cargan sus complementos: unos 3 ms antes del primer cuadro, que así se ahorran.
// Nulo si el recurso no tiene el tamaño esperado.
QImage LogoPresentacion();

// Lado en píxeles del logo crudo.
inline constexpr int LadoDelLogo = 128;

} // namespace zefrona::app
