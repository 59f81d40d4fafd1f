#pragma once

#include "VistaJuego.h"

#include <array>
#include <string>
#include <string_view>

namespace zefrona {

// Las dos rejillas de la ventana: la de la computadora (Label1, bajo "Mis barcos") y la del
// jugador (Label2, bajo "Tus barcos").
enum class Bando { Maquina, Jugador };

using RejillaVista = std::array<VistaCelda, CeldasPorRejilla>;

// El rótulo que la ventana pone sobre la rejilla.
std::string_view NombreDeRejilla(Bando bando);

// Lo que el jugador ve en cada celda, en palabras ("agua", "barco de 3 tocado"). Sale solo de
// los textos y colores que la rejilla muestra: lo que el tablero esconde nunca llega aquí. Un
// barco se dice hundido cuando la rejilla muestra tocadas tantas celdas suyas como su tamaño.
std::array<std::string, CeldasPorRejilla> LoQueSeVe(Bando bando, const RejillaVista& rejilla);

// La frase entera de una celda: "Tus barcos, fila 0, columna 4: barco de 3 tocado", o
// "Mis barcos, los de la computadora, fila 3, columna 7: agua".
std::string DescripcionDeCelda(Bando bando, int celda, std::string_view loQueSeVe);

} // namespace zefrona
