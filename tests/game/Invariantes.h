#pragma once

// Las reglas que el registro de una partida debe cumplir. Cada comprobación devuelve una línea
// por regla rota, vacía si todo está bien.
#include "TrozosDeFlota.h"
#include "game/Celdas.h"
#include "game/Partida.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zefrona::prueba {

// La flota de la computadora está en el agua cuando lo tocado más lo que queda da 15.
inline bool FlotaMaquinaPuesta(const EstadoJuego& e) {
    return e.AciertosJugador + CeldasDeBarco(e.TableroMaquina) == CeldasDeFlota;
}

namespace detalle {

using Exigir = std::vector<std::string>&;

inline void Anotar(Exigir rotas, bool condicion, const char* regla) {
    if (!condicion) {
        rotas.emplace_back(regla);
    }
}

// Los contadores y sus topes.
inline void Contadores(const EstadoJuego& e, Exigir rotas) {
    Anotar(rotas, e.TurnoJugador == 0 || e.TurnoJugador == TurnoDelJugador,
           "TurnoJugador es 0 o 7");
    Anotar(rotas, e.PasoMaquina <= 4, "PasoMaquina en 0..4");
    Anotar(rotas, e.AciertosJugador <= CeldasDeFlota && e.AciertosMaquina <= CeldasDeFlota,
           "aciertos hasta 15");
    Anotar(rotas, e.FallosCaza >= 0 && e.FallosCaza <= 6, "FallosCaza en 0..6");
    Anotar(rotas, e.BarcosPuestos <= BarcosPorFlota, "BarcosPuestos en 0..5");
    Anotar(rotas, e.TamanoBarco >= 1 && e.TamanoBarco <= 5, "TamanoBarco en 1..5");
    for (int tamano = 2; tamano <= 5; ++tamano) {
        Anotar(rotas,
               Tocados(e, Flota::Maquina, tamano) <= tamano &&
                   Tocados(e, Flota::Jugador, tamano) <= tamano,
               "tocados hasta el tamaño del barco");
    }
}

// La flota del jugador: un barco recto de cada tamaño, sin tocarse, escrito " n".
inline void FlotaJugador(const EstadoJuego& e, Exigir rotas) {
    std::array<bool, 6> puesto{};
    int barcos = 0;
    for (const Trozo& barco : LeerTrozos(e.TableroJugador)) {
        const bool textosBien = barco.recto && barco.celdas <= 5 && barco.mismoTexto &&
                                *barco.texto == TextoDeBarco(barco.celdas, true);
        Anotar(rotas, textosBien, "la flota del jugador: barcos rectos que no se tocan");
        if (barco.celdas <= 5) {
            Anotar(rotas, !puesto[barco.celdas], "el jugador tiene un barco de cada tamaño");
            puesto[barco.celdas] = true;
        }
        ++barcos;
    }
    Anotar(rotas, barcos == e.BarcosPuestos, "BarcosPuestos cuenta los barcos del jugador");
}

// Los botones de opción: la opción n está habilitada mientras el barco n no está puesto. La
// partida nueva las rehabilita recién al cerrarse su caja.
inline void Opciones(const EstadoJuego& e, const VistaJuego& v, Exigir rotas) {
    std::array<bool, 6> puesto{};
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        const std::string& texto = e.TableroJugador(FilaDe(k), ColumnaDe(k));
        if (!texto.empty()) {
            puesto[static_cast<std::size_t>(ValorDeTexto(texto)) % puesto.size()] = true;
        }
    }
    for (int n = 1; n <= 5; ++n) {
        Anotar(rotas, v.OpcionHabilitada[n - 1] == !puesto[n],
               "la opción n está habilitada mientras el barco n no está puesto");
    }
    if (e.BarcosPuestos < BarcosPorFlota) {
        const bool elegida = v.OpcionElegida >= 1 && v.OpcionElegida <= 5 &&
                             v.OpcionHabilitada[v.OpcionElegida - 1] &&
                             v.OpcionElegida == e.TamanoBarco;
        Anotar(rotas, elegida, "durante la colocación hay una opción habilitada elegida");
    } else {
        Anotar(rotas, v.OpcionElegida == 0, "con la flota completa no hay opción elegida");
    }
}

// Las celdas a las que tiró la computadora: cada turno anota a lo sumo un tiro, dentro de la
// rejilla y nunca dos veces en la misma celda; las casillas de turnos no empezados valen (0, 0).
inline std::array<bool, CeldasPorRejilla> Historial(const EstadoJuego& e, Exigir rotas) {
    std::array<bool, CeldasPorRejilla> disparada{};
    for (std::size_t i = 1; i < e.HistorialTiros.Casillas(); ++i) {
        const Tiro& t = e.HistorialTiros[i];
        if (i > e.TirosMaquina) {
            Anotar(rotas, t == Tiro{}, "las casillas del historial sin turno valen (0, 0)");
            continue;
        }
        if (t == Tiro{}) {
            continue; // turno anunciado que aún no tiró, o sin celda libre
        }
        Anotar(rotas, EnRejilla(t.Fila, t.Columna), "tiros dentro de la rejilla");
        if (!EnRejilla(t.Fila, t.Columna)) {
            continue;
        }
        const int k = NumeroDeCelda(t.Fila, t.Columna);
        Anotar(rotas, !disparada[k], "la computadora no tira dos veces a la misma celda");
        disparada[k] = true;
    }
    return disparada;
}

// La rejilla del jugador es lo que la computadora ve: cada celda a la que tiró muestra "H" y el
// texto del barco en rojo o "." en azul; las demás, el texto del tablero. Los aciertos y los
// tocados de la computadora cuentan esas marcas.
inline void RejillaJugador(const EstadoJuego& e, const VistaJuego& v,
                           const std::array<bool, CeldasPorRejilla>& disparada, Exigir rotas) {

    int aciertos = 0;
    std::array<int, 6> tocados{};
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        const std::string& tablero = e.TableroJugador(FilaDe(k), ColumnaDe(k));
        const VistaCelda& celda = v.Label2[k];
        if (!disparada[k]) {
            Anotar(rotas,
                   celda.Texto == tablero && celda.Fondo != Fondo::Rojo &&
                       celda.Fondo != Fondo::Azul,
                   "una celda del jugador sin tiro muestra su barco");
        } else if (tablero.empty()) {
            Anotar(rotas, celda == (VistaCelda{".", Fondo::Azul}),
                   "un tiro al agua de la computadora marca \".\" en azul");
        } else {
            Anotar(rotas, celda == (VistaCelda{"H" + tablero, Fondo::Rojo}),
                   "un acierto de la computadora marca \"H\" y el barco en rojo");
            ++aciertos;
            ++tocados[static_cast<std::size_t>(ValorDeTexto(tablero)) % tocados.size()];
        }
    }
    Anotar(rotas, aciertos == e.AciertosMaquina, "AciertosMaquina cuenta las celdas tocadas");
    for (int tamano = 2; tamano <= 5; ++tamano) {
        Anotar(rotas, tocados[tamano] == Tocados(e, Flota::Jugador, tamano),
               "TocadosJugador cuenta las celdas tocadas de cada barco");
    }

    // La caza sigue a un barco tocado y no hundido.
    if (e.Cazando) {
        const bool centroEnRejilla = EnRejilla(e.UltimaFila, e.UltimaColumna);
        Anotar(rotas, centroEnRejilla, "la caza se centra dentro de la rejilla");
        if (centroEnRejilla) {
            const std::string_view texto =
                v.Label2[NumeroDeCelda(e.UltimaFila, e.UltimaColumna)].Texto;
            const bool tocada = texto.starts_with("H");
            const int tamano = tocada ? ValorDeTexto(texto.substr(1)) : 0;
            const bool vivo =
                tamano >= 2 && tamano <= 5 && Tocados(e, Flota::Jugador, tamano) < tamano;
            Anotar(rotas, vivo, "la caza rodea un barco tocado que sigue a flote");
        }
    }
}

// La flota de la computadora, también a medio poner: sus barcos no se tocan. Lo que queda de
// un barco tocado puede partirse en trozos, pero cada trozo es de un solo barco: recto, con un
// mismo texto, acostado si lo dice su texto y no más largo que el barco. Responde cuántas
// celdas quedan de cada tamaño.
inline std::array<int, 6> FormaFlotaMaquina(const EstadoJuego& e, Exigir rotas) {
    std::array<int, 6> quedan{};
    for (const Trozo& trozo : LeerTrozos(e.TableroMaquina)) {
        const int tamano = ValorDeTexto(*trozo.texto);
        bool unSoloBarco =
            tamano >= 1 && tamano <= 5 && trozo.recto && trozo.mismoTexto && trozo.celdas <= tamano;
        if (trozo.celdas > 1) {
            unSoloBarco = unSoloBarco && trozo.horizontal == trozo.texto->starts_with(" ");
        }
        Anotar(rotas, unSoloBarco, "los barcos de la máquina no se tocan");
        quedan[static_cast<std::size_t>(tamano) % quedan.size()] += trozo.celdas;
    }
    return quedan;
}

// Una vez en el agua, cada tocado más lo que queda del barco da su tamaño; antes de ponerla, el
// tablero está vacío. Dentro de la caja del hundimiento no vale: el acierto ya se contó y la
// celda se vacía al cerrarla.
inline void CuentasFlotaMaquina(const EstadoJuego& e, const VistaJuego& v,
                                const std::array<int, 6>& quedan, Exigir rotas) {
    if (!FlotaMaquinaPuesta(e)) {
        Anotar(rotas, CeldasDeBarco(e.TableroMaquina) == 0 && e.AciertosJugador == 0,
               "sin flota enemiga el tablero está vacío y no hay aciertos");
        return;
    }
    for (int tamano = 2; tamano <= 5; ++tamano) {
        Anotar(rotas, Tocados(e, Flota::Maquina, tamano) + quedan[tamano] == tamano,
               "TocadosMaquina más lo que queda del barco da su tamaño");
    }
    // Una celda tocada por el jugador ya no tiene barco en el tablero.
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        if (v.Label1[k].Fondo == Fondo::Rojo) {
            Anotar(rotas, e.TableroMaquina(FilaDe(k), ColumnaDe(k)).empty(),
                   "una celda roja de la computadora ya no tiene barco");
        }
    }
}

// Quién puede tirar: vale también con un manejador a medio correr, porque cada manejador
// cambia estos campos juntos, sin caja ni bomba en medio.
inline void Turnos(const EstadoJuego& e, const VistaJuego& v, Exigir rotas) {
    Anotar(rotas,
           !v.Timer2Activo ||
               (e.TurnoJugador == 0 && e.BarcosPuestos == BarcosPorFlota && !e.JuegoTerminado),
           "Timer2 solo corre en el turno de la computadora");
    Anotar(rotas, e.TurnoJugador != TurnoDelJugador || e.BarcosPuestos == BarcosPorFlota,
           "el jugador tira solo con su flota completa");
    Anotar(rotas, !e.JuegoTerminado || e.TurnoJugador == 0, "nadie tira con la partida ganada");
}

// Los temporizadores y el turno, según el momento de la partida.
inline void Ciclo(const EstadoJuego& e, const VistaJuego& v, Exigir rotas) {
    const bool puesta = FlotaMaquinaPuesta(e);
    const bool gano = e.AciertosJugador == CeldasDeFlota || e.AciertosMaquina == CeldasDeFlota;
    Anotar(rotas, v.Timer1Activo == !puesta, "Timer1 corre hasta que la computadora pone su flota");
    Anotar(rotas, v.Check1Habilitado == v.Timer1Activo && v.Check2Habilitado == v.Timer1Activo,
           "Check1 y Check2 se apagan con la flota de la computadora");
    Anotar(rotas, e.JuegoTerminado == gano, "terminado justo con 15 aciertos");
    Anotar(rotas,
           e.BarcosPuestos < BarcosPorFlota || e.JuegoTerminado || v.Timer2Activo ||
               e.TurnoJugador == TurnoDelJugador,
           "con ambas flotas listas alguien tiene el turno");
    Anotar(rotas,
           e.PasoMaquina == 0 || v.Timer2Activo ||
               (e.PasoMaquina == 2 && e.AciertosMaquina == CeldasDeFlota),
           "PasoMaquina vuelve a 0 al terminar el turno");
}

} // namespace detalle

// Lo que vale en todo momento, también con un manejador a medio correr (dentro de una caja o de
// la bomba): los topes de los contadores, el historial de la computadora, la forma de las dos
// flotas y quién puede tirar.
inline std::vector<std::string> InvariantesEnTodoMomento(const Partida& partida) {
    std::vector<std::string> rotas;
    const EstadoJuego& e = partida.Estado();
    detalle::Contadores(e, rotas);
    detalle::Historial(e, rotas);
    detalle::FlotaJugador(e, rotas);
    detalle::FormaFlotaMaquina(e, rotas);
    detalle::Turnos(e, partida.Vista(), rotas);
    return rotas;
}

// Todo lo anterior y lo que vale con ningún manejador en marcha: las opciones, las rejillas, las
// cuentas de la flota enemiga y los temporizadores según el momento de la partida.
inline std::vector<std::string> InvariantesRotas(const Partida& partida) {
    std::vector<std::string> rotas;
    const EstadoJuego& e = partida.Estado();
    const VistaJuego& v = partida.Vista();
    detalle::Contadores(e, rotas);
    const auto disparada = detalle::Historial(e, rotas);
    detalle::FlotaJugador(e, rotas);
    const auto quedan = detalle::FormaFlotaMaquina(e, rotas);
    detalle::Turnos(e, v, rotas);
    detalle::Opciones(e, v, rotas);
    detalle::RejillaJugador(e, v, disparada, rotas);
    detalle::CuentasFlotaMaquina(e, v, quedan, rotas);
    detalle::Ciclo(e, v, rotas);
    return rotas;
}

} // namespace zefrona::prueba
