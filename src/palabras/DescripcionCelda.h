#pragma once

// Las palabras con que los lectores de pantalla dicen las celdas. Salen solo de los textos y
// colores que las rejillas muestran: lo que el tablero esconde nunca llega aquí.
#include "game/Celdas.h"
#include "game/Flota.h"
#include "game/VistaJuego.h"

#include <array>
#include <string>
#include <string_view>

namespace zefrona {

using RejillaVista = std::array<VistaCelda, CeldasPorRejilla>;

// Lo que la vista muestra en la rejilla de esa flota. La ventana tiene una rejilla por flota: la
// de la computadora (Label1, bajo "Mis barcos") y la del jugador (Label2, bajo "Tus barcos").
const RejillaVista& RejillaDe(const VistaJuego& vista, Flota bando);

// El lugar de la rejilla de esa flota donde se guardan las dos en el orden de la ventana: 0 la de
// la computadora (Label1), 1 la del jugador (Label2).
constexpr int IndiceDeRejilla(Flota bando) {
    return bando == Flota::Maquina ? 0 : 1;
}

// El rótulo que la ventana pone sobre la rejilla.
std::string_view NombreDeRejilla(Flota bando);

// La rejilla para quien no ve el rótulo: "Mis barcos" lo dice la computadora, así que se dice
// de quién son ("Mis barcos, los de la computadora"; "Tus barcos").
std::string NombreParaLectores(Flota bando);

// Lo que el jugador ve en cada celda, en pocas palabras que dicen lo mismo en las dos rejillas:
//   "sin tirar"  nadie tiró ahí y no se sabe qué hay (la rejilla de la computadora);
//   "mar"        agua propia donde nadie tiró (la rejilla del jugador);
//   "agua"       un tiro que no dio en nada;
//   "tocado"     un tiro que dio en un barco de tamaño escondido;
//   "tocado 3"   un tiro que dio en el barco de 3, cuando la rejilla muestra el tamaño;
//   "hundido 3"  el barco de 3 con todas sus celdas tocadas a la vista;
//   "barco 3"    una celda del barco de 3 sin tocar (los propios, y los que muestran los trucos).
std::array<std::string, CeldasPorRejilla> LoQueSeVe(Flota bando, const RejillaVista& rejilla);

// Cómo llegó el cursor a la celda: por su fila (cambió la columna), por su columna (cambió la
// fila) o desde fuera de la rejilla.
enum class Llegada { DeFuera, PorLaFila, PorLaColumna };

// El nombre de la celda al llegar a ella: primero lo que muestra, después solo la coordenada que
// cambió ("agua, columna 5"; "agua, fila 2"), o las dos al entrar ("agua, fila 2, columna 5").
std::string NombreAlLlegar(Llegada llegada, int celda, std::string_view loQueSeVe);

// La celda entera, para cuando se pregunta dónde se está o se la nombra lejos del cursor:
// "agua, Mis barcos, los de la computadora, fila 3, columna 7".
std::string DescripcionDeCelda(Flota bando, int celda, std::string_view loQueSeVe);

// Una flecha que choca con el borde: el cursor no se mueve, y se dice la coordenada que no pudo
// cambiar ("Borde, fila 0" con la flecha arriba en la primera fila).
std::string ContraElBorde(Llegada llegada, int celda);

} // namespace zefrona
