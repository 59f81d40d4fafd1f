/*
 * Keeps the wording as constant views over literals; some are whole messages, others are pieces
 * joined at run time.
 */
#pragma once

#include <string_view>

// Los textos que el juego muestra al jugador, tal como se ven.
namespace zefrona::textos {

inline constexpr std::string_view UbiqueLosBarcos =
    "Ubique los cinco barcos en el tablero de la derecha";
// Set on step 4 of the computer's turn; until then each Timer2 tick writes MiTurno.
inline constexpr std::string_view TuTurno = "Tu turno";
inline constexpr std::string_view MiTurno = "Mi turno";

// Colocación del jugador.
inline constexpr std::string_view TituloColocacion = "Zefrona";
inline constexpr std::string_view BarcoNoEntra = "El barco no entra";
inline constexpr std::string_view BarcoMalUbicado =
    "Barco mal ubicado: se toca con otros o están muy cerca";

// Partida nueva.
inline constexpr std::string_view TituloPartidaNueva = "La computadora dice:";
inline constexpr std::string_view Revancha = "De acuerdo. Habrá revancha";
// Used when JuegoTerminado is false as a new game begins; otherwise Revancha is.
inline constexpr std::string_view LeTenesMiedo =
    "¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni siquiera sabe que está diciendo?";

// Tiro del jugador.
inline constexpr std::string_view TuTiroFue = "Tu tiro fue: ";
inline constexpr std::string_view LeDiste = "Le diste a mi barco";
inline constexpr std::string_view TituloLeDiste = "La maquina te habla"; // sin tilde, así se ve
inline constexpr std::string_view LoHundiste = "y encima lo hundiste";
inline constexpr std::string_view TituloTeHabla = "La máquina te habla";
inline constexpr std::string_view HePerdido = "He perdido. Pero la próxima me esforzaré más.";
inline constexpr std::string_view TituloHasGanado = "HAS GANADO!!!!!!";

// Turno de la computadora.
inline constexpr std::string_view MiTiroEs = "Mi tiro es: ";
// Appended after the coordinates, so its leading period closes them: a miss at 3,4 reads "Mi tiro
// es: 3,4. Le erré".
inline constexpr std::string_view LeErre = ". Le erré";
inline constexpr std::string_view TeDi = "Te dí";
inline constexpr std::string_view TituloTeDi = "La máquina dice:";
// Second box, after TeDi, once the hits on a ship equal its size; a ship of 1 gets it on its only
// hit.
inline constexpr std::string_view TeLoHundi = "y encima te lo hundí";
inline constexpr std::string_view TeGane = "Te gané, perdedor.";
inline constexpr std::string_view TituloTeGane = "La máquina te dice: LOSER";

// Marcas en las rejillas.
inline constexpr std::string_view MarcaAgua = ".";
inline constexpr std::string_view MarcaTocado = "X";
// Goes before the text the cell already had, so " 3" becomes "H 3" and the size stays readable.
inline constexpr std::string_view PrefijoTocado = "H";

} // namespace zefrona::textos
