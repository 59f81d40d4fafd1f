#pragma once

// Lo que el jugador lee en las cajas, la línea de estado y la de mensajes, escrito aquí letra
// por letra y no tomado de game/Textos.h: un texto del juego que cambie, aunque sea una tilde,
// un signo o un blanco del final, hace fallar las pruebas que comparan con esta tabla.
#include "game/CajaMensajes.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefrona::prueba::esperado {

// Las cajas: texto, título e icono.

// Un barco que el jugador no puede poner.
inline const Aviso BarcoNoEntra{"El barco no entra", "Zefrona", Icono::Critico};
inline const Aviso BarcoMalUbicado{"Barco mal ubicado: se toca con otros o están muy cerca",
                                   "Zefrona", Icono::Critico};

// La partida nueva, tras una victoria o sin ella.
inline const Aviso Revancha{"De acuerdo. Habrá revancha", "La computadora dice:", Icono::Ninguno};
inline const Aviso LeTenesMiedo{"¿Qué pasa? ¿Le tenés miedo a una inerte computadora que ni "
                                "siquiera sabe que está diciendo?",
                                "La computadora dice:", Icono::Ninguno};

// El tiro del jugador. El título del acierto va sin tilde y el del hundido con ella: así se ven.
inline const Aviso LeDiste{"Le diste a mi barco", "La maquina te habla", Icono::Ninguno};
inline const Aviso LoHundiste{"y encima lo hundiste", "La máquina te habla", Icono::Ninguno};
inline const Aviso HasGanado{"He perdido. Pero la próxima me esforzaré más.", "HAS GANADO!!!!!!",
                             Icono::Informacion};

// El tiro de la computadora.
inline const Aviso TeDi{"Te dí", "La máquina dice:", Icono::Exclamacion};
inline const Aviso TeLoHundi{"y encima te lo hundí", "La máquina te habla", Icono::Ninguno};
inline const Aviso TeGane{"Te gané, perdedor.", "La máquina te dice: LOSER", Icono::Informacion};

// "System Info..." sin programa que lanzar: la caja no tiene título propio.
inline const Aviso SinInformacionDelSistema{"System Information Is Unavailable At This Time",
                                            std::nullopt, Icono::Ninguno};

// Todas las cajas de arriba, para recorrerlas.
inline const std::vector<Aviso> TodasLasCajas{BarcoNoEntra,
                                              BarcoMalUbicado,
                                              Revancha,
                                              LeTenesMiedo,
                                              LeDiste,
                                              LoHundiste,
                                              HasGanado,
                                              TeDi,
                                              TeLoHundi,
                                              TeGane,
                                              SinInformacionDelSistema};

// La línea de estado.
inline constexpr std::string_view UbiqueLosBarcos =
    "Ubique los cinco barcos en el tablero de la derecha";
inline constexpr std::string_view TuTurno = "Tu turno";
inline constexpr std::string_view MiTurno = "Mi turno";

// La línea de mensajes: el anuncio de la computadora termina en un blanco. Con el tiro hecho,
// las dos líneas siguen con la fila, una coma y la columna ("Tu tiro fue: 3,7" es fila 3,
// columna 7), y el agua de la computadora con ". Le erré".
inline constexpr std::string_view TuTiroFue = "Tu tiro fue: ";
inline constexpr std::string_view MiTiroEs = "Mi tiro es: ";
inline constexpr std::string_view LeErre = ". Le erré";

} // namespace zefrona::prueba::esperado
