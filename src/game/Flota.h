#pragma once

namespace zefrona {

// Cada lado tiene su flota: la del jugador, a la derecha, y la de la computadora.
enum class Flota { Jugador, Maquina };

} // namespace zefrona
