/*
 * Checks the exact content and order of the help pages and of the version history, without opening
 * any window. Each test writes out the expected list of Aviso, passes a CajaGrabadora to the
 * function that shows the pages, and then compares the recorded list with the expected one. The
 * author's page address is taken from PaginaDelAutor, so a change of address needs no edit here,
 * while any other change of wording does.
 */
#include "Dobles.h"
#include "ui/ayuda/Ayuda.h"
#include "ui/comun/PaginaWeb.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefrona::ui {
namespace {

using prueba::CajaGrabadora;

// Puts the page address between two pieces of text, adding no spaces: antes must end with its own,
// and despues must begin with one if needed. The last help page leaves despues empty and so ends
// at the address.
std::string ConLaPagina(std::string antes, std::string_view despues = {}) {
    return antes + std::string(PaginaDelAutor) + std::string(despues);
}

// Compara caja por caja, para que un fallo diga qué página está mal.
void EsperarCajas(const std::vector<Aviso>& vistas, const std::vector<Aviso>& esperadas) {
    // A fatal assertion returns from this helper only, which is enough to keep the loop from
    // indexing past the end of vistas.
    ASSERT_EQ(vistas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        // Counts from one, so a failure at i = 5 is reported as "caja 6", the page titled "Ayuda
        // 6/6".
        SCOPED_TRACE("caja " + std::to_string(i + 1));
        // EXPECT rather than ASSERT, so one run reports each differing field of each box.
        EXPECT_EQ(vistas[i].Titulo, esperadas[i].Titulo);
        EXPECT_EQ(vistas[i].Icono, esperadas[i].Icono);
        EXPECT_EQ(vistas[i].Texto, esperadas[i].Texto);
    }
}

TEST(Ayuda, MuestraLasSeisPaginasEnOrdenSinIcono) {
    // Each entry gives text, title and icon, in that order. Adjacent literals join with nothing
    // between them, so the space closing a line is part of the expected text.
    const std::vector<Aviso> esperadas{
        {"El juego consiste en: ubicar 5 barcos en el casillero de la derecha y después intentar "
         "encontrar donde están los de la computadora. Si los hundís antes que la máquina, ganás.",
         "Ayuda 1/6", Icono::Ninguno},
        {"Para empezar hay que poner los 5 barcos, pero estos no se pueden tocar, ni en diagonal. "
         "En las versiones anteriores no se permitía poner en los bordes, pero ahora sí se puede.",
         "Ayuda 2/6", Icono::Ninguno},
        {"Se puede elegir el tamaño del barco a poner con los botones de opciones y la dirección, "
         "activando o desactivando la casilla HORIZONTAL. Acordate que los barcos se ponen hacia "
         "abajo o la derecha, es decir, si se hace click en 9,9, solo se puede poner un barco de "
         "tamaño 1",
         "Ayuda 3/6", Icono::Ninguno},
        {"Después de poner los barcos, hay que intentar descubrir los barcos de la máquina, "
         "haciendo click en los casilleros de la izquierda.",
         "Ayuda 4/6", Icono::Ninguno},
        {"Si el casillero se pone azul es agua, le erraste; si dice un numero o una X (dependiendo "
         "de lo elegido)y el recuadro se pone rojo, le pegaste a un barco",
         "Ayuda 5/6", Icono::Ninguno},
        {ConLaPagina("Espero que te diviertas. Visita "), "Ayuda 6/6", Icono::Ninguno},
    };

    CajaGrabadora cajas;
    // The recorder returns at once from Mostrar, so the whole series has been noted when this call
    // ends.
    MostrarAyuda(cajas);

    EsperarCajas(cajas.avisos, esperadas);
}

TEST(Evolucion, MuestraLasOchoPaginasEnOrden) {
    // The first three versions and the closing page carry the information icon; the four versions
    // between them, 1.3 to 1.6, carry none. Titles are compared exactly too: 1.1 has a colon after
    // "Fecha" and the others do not.
    const std::vector<Aviso> esperadas{
        {"Esta versión era una prueba que hice, tenía lo básico, pero no estaba preparado para "
         "terminar",
         "Versión Inicial 1.0 Fecha 20/07/03", Icono::Informacion},
        {"Mejoró la estética y el funcionamiento, pero seguía con errores, en particular en la "
         "ubicación de los barcos propios; además no permitía ubicar los barcos en los bordes.",
         "Versión 1.1 Fecha: 20/07/03", Icono::Informacion},
        {"Esta versión tuvo importantes cambios: los errores de ubicación de barcos "
         "desaparecieron, se puede poner barcos en los bordes, en el final se detiene "
         "correctamente, se puede reiniciar, aparece la ayuda, etc.",
         "Versión 1.2 Fecha 25/07/03", Icono::Informacion},
        {"Esta versión termina de perfeccionar el diálogo con la máquina y quita algunos errores "
         "de menor importancia.",
         "Versión 1.3 Fecha 03/08/03", Icono::Ninguno},
        {"Esta revisión mejora el entorno gráfico, permite conocer cuando el usuario hunde un "
         "barco, y da la opción de saber o no el tamaño del barco golpeado",
         "Versión 1.4 Fecha 10/08/03", Icono::Ninguno},
        {"Está versión agrega una presentación, también el menú Acerca del Autor y mejora el "
         "entorno gráfico.",
         "Versión 1.5 Fecha 11/08/03", Icono::Ninguno},
        {"La versión actual agrega la opción de elegir el nivel de dificultad. En el nivel más "
         "difícil la computadora busca hasta encontrar el barco. El entorno gráfico cambia "
         "bastante.",
         "Versión 1.6 Fecha 16/08/03", Icono::Ninguno},
        {ConLaPagina("De todas formas, queda mucho por hacer. Para conseguir actualizaciones, más "
                     "juegos, trucos, etc. visita ",
                     " en la sección Juegos. Gracias"),
         "Visita mi página...", Icono::Informacion},
    };

    // A fresh recorder starts empty, so only the boxes of this series are counted.
    CajaGrabadora cajas;
    MostrarEvolucion(cajas);

    EsperarCajas(cajas.avisos, esperadas);
}

} // namespace
} // namespace zefrona::ui
