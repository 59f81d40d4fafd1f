/*
 * Shows the help by walking a fixed table of six pages, handed whole to MostrarHojas, which opens
 * one box per entry in table order. The page count is also written by hand in every title, so
 * adding or removing a page means changing the array size and all the "n/6" titles together.
 */
#include "Ayuda.h"

#include "Hoja.h"
#include "game/CajaMensajes.h"

#include <array>
#include <string_view>

namespace zefrona::ui {

namespace {

// Las páginas de ayuda, sin icono; la última invita a la página del autor.
constexpr std::array<Hoja, 6> PaginasDeAyuda{{
    {"Ayuda 1/6", Icono::Ninguno,
     "El juego consiste en: ubicar 5 barcos en el casillero de la derecha y después intentar "
     "encontrar donde están los de la computadora. Si los hundís antes que la máquina, ganás."},
    {"Ayuda 2/6", Icono::Ninguno,
     "Para empezar hay que poner los 5 barcos, pero estos no se pueden tocar, ni en diagonal. En "
     "las versiones anteriores no se permitía poner en los bordes, pero ahora sí se puede."},
    {"Ayuda 3/6", Icono::Ninguno,
     "Se puede elegir el tamaño del barco a poner con los botones de opciones y la dirección, "
     "activando o desactivando la casilla HORIZONTAL. Acordate que los barcos se ponen hacia "
     "abajo o la derecha, es decir, si se hace click en 9,9, solo se puede poner un barco de "
     "tamaño 1"},
    {"Ayuda 4/6", Icono::Ninguno,
     "Después de poner los barcos, hay que intentar descubrir los barcos de la máquina, haciendo "
     "click en los casilleros de la izquierda."},
    {"Ayuda 5/6", Icono::Ninguno,
     "Si el casillero se pone azul es agua, le erraste; si dice un numero o una X (dependiendo "
     "de lo elegido)y el recuadro se pone rojo, le pegaste a un barco"},
    {"Ayuda 6/6", Icono::Ninguno, "Espero que te diviertas. Visita ", true},
}};

} // namespace

void MostrarAyuda(CajaMensajes& cajas) {
    // The last page sets LlevaLaPagina and leaves TrasLaPagina empty, so its box ends with the
    // address. The trailing space in "Visita " keeps the two apart.
    MostrarHojas(PaginasDeAyuda, cajas);
}

} // namespace zefrona::ui
