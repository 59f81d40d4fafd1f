/*
 * Feeds a compile-time table of eight pages to the same page-by-page display the help uses. The
 * table holds views over string literals, which stay valid for the whole run, and MostrarHojas
 * builds each final text just before its box is shown. Entries must match the array size: a ninth
 * would not compile, while a missing one would be value-initialised and appear as a blank box.
 */
#include "Ayuda.h"
#include "Hoja.h"
#include "game/CajaMensajes.h"

#include <array>
#include <string_view>

namespace zefrona::ui {

namespace {

// Lo que trajo cada versión, de la primera a la actual, y al final la invitación a la página del
// autor. Las tres primeras y la última llevan el icono de información; las otras, ninguno.
constexpr std::array<Hoja, 8> PaginasDeEvolucion{{
    {"Versión Inicial 1.0 Fecha 20/07/03", Icono::Informacion,
     "Esta versión era una prueba que hice, tenía lo básico, pero no estaba preparado para "
     "terminar"},
    {"Versión 1.1 Fecha: 20/07/03", Icono::Informacion,
     "Mejoró la estética y el funcionamiento, pero seguía con errores, en particular en la "
     "ubicación de los barcos propios; además no permitía ubicar los barcos en los bordes."},
    {"Versión 1.2 Fecha 25/07/03", Icono::Informacion,
     "Esta versión tuvo importantes cambios: los errores de ubicación de barcos desaparecieron, "
     "se puede poner barcos en los bordes, en el final se detiene correctamente, se puede "
     "reiniciar, aparece la ayuda, etc."},
    {"Versión 1.3 Fecha 03/08/03", Icono::Ninguno,
     "Esta versión termina de perfeccionar el diálogo con la máquina y quita algunos errores de "
     "menor importancia."},
    {"Versión 1.4 Fecha 10/08/03", Icono::Ninguno,
     "Esta revisión mejora el entorno gráfico, permite conocer cuando el usuario hunde un barco, "
     "y da la opción de saber o no el tamaño del barco golpeado"},
    {"Versión 1.5 Fecha 11/08/03", Icono::Ninguno,
     "Está versión agrega una presentación, también el menú Acerca del Autor y mejora el "
     "entorno gráfico."},
    {"Versión 1.6 Fecha 16/08/03", Icono::Ninguno,
     "La versión actual agrega la opción de elegir el nivel de dificultad. En el nivel más "
     "difícil la computadora busca hasta encontrar el barco. El entorno gráfico cambia "
     "bastante."},
    {"Visita mi página...", Icono::Informacion,
     "De todas formas, queda mucho por hacer. Para conseguir actualizaciones, más juegos, "
     "trucos, etc. visita ",
     true, " en la sección Juegos. Gracias"},
}};

} // namespace

void MostrarEvolucion(CajaMensajes& cajas) {
    // Only the last entry sets LlevaLaPagina, so its text is joined from three parts: the text
    // ending in "visita ", the address, and " en la sección Juegos. Gracias". The spaces at both
    // joins live in the literals, because nothing adds them later.
    MostrarHojas(PaginasDeEvolucion, cajas);
}

} // namespace zefrona::ui
