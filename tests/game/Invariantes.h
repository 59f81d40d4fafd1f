#pragma once

// Lo que debe valer entre dos eventos cualesquiera de una partida. Devuelve una línea por cada
// regla rota, vacía si todo está bien.
#include "AnalisisFlota.h"
#include "game/Partida.h"

#include <set>
#include <string>
#include <vector>

namespace zefrona::prueba {

inline int CeldasDeBarco(const Tablero& tablero) {
    int n = 0;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        n += tablero(FilaDe(k), ColumnaDe(k)).empty() ? 0 : 1;
    }
    return n;
}

inline std::vector<std::string> InvariantesRotas(const Partida& partida) {
    std::vector<std::string> rotas;
    auto exigir = [&](bool condicion, const std::string& regla) {
        if (!condicion) {
            rotas.push_back(regla);
        }
    };
    const EstadoJuego& e = partida.Estado();
    const VistaJuego& v = partida.Vista();

    exigir(e.TurnoJugador == 0 || e.TurnoJugador == TurnoDelJugador, "TurnoJugador es 0 o 7");
    exigir(e.PasoMaquina <= 4, "PasoMaquina en 0..4");
    exigir(e.AciertosJugador <= CeldasDeFlota && e.AciertosMaquina <= CeldasDeFlota,
           "aciertos hasta 15");
    exigir(e.FallosCaza >= 0 && e.FallosCaza <= 6, "FallosCaza en 0..6");
    exigir(e.BarcosPuestos <= BarcosPorFlota, "BarcosPuestos en 0..5");
    exigir(e.TamanoBarco >= 1 && e.TamanoBarco <= 5, "TamanoBarco en 1..5");
    const std::uint8_t tocadosM[] = {e.TocadosMaquina2, e.TocadosMaquina3, e.TocadosMaquina4,
                                     e.TocadosMaquina5};
    const std::uint8_t tocadosJ[] = {e.TocadosJugador2, e.TocadosJugador3, e.TocadosJugador4,
                                     e.TocadosJugador5};
    for (int tamano = 2; tamano <= 5; ++tamano) {
        exigir(tocadosM[tamano - 2] <= tamano && tocadosJ[tamano - 2] <= tamano,
               "tocados hasta el tamaño " + std::to_string(tamano));
    }

    // La flota de la computadora está en el agua cuando lo tocado más lo que queda da 15.
    const int quedan = CeldasDeBarco(e.TableroMaquina);
    const bool flotaPuesta = e.AciertosJugador + quedan == CeldasDeFlota;
    exigir(flotaPuesta || e.AciertosJugador == 0, "sin flota enemiga no hay aciertos");
    if (flotaPuesta) {
        for (const auto& barco : LeerFlota(e.TableroMaquina)) {
            exigir(barco.recto && barco.tamano <= 5, "los barcos de la máquina no se tocan");
        }
    }
    exigir(v.Timer1Activo == !flotaPuesta || e.BarcosPuestos < BarcosPorFlota,
           "Timer1 corre hasta que la computadora pone su flota");
    exigir(v.Timer1Activo || flotaPuesta, "Timer1 solo para con la flota enemiga puesta");
    exigir(!v.Timer2Activo || (e.TurnoJugador == 0 && !e.JuegoTerminado),
           "Timer2 solo corre en el turno de la computadora");
    exigir(e.TurnoJugador != TurnoDelJugador || e.BarcosPuestos == BarcosPorFlota,
           "el jugador tira solo con su flota completa");
    exigir(!e.JuegoTerminado || e.AciertosJugador == 15 || e.AciertosMaquina == 15,
           "terminado solo con 15 aciertos");

    // La computadora nunca repite celda y nunca tira fuera de la rejilla ni a (0, 0).
    std::set<std::pair<int, int>> vistos;
    for (std::size_t i = 1; i <= e.TirosMaquina && i < e.HistorialTiros.Casillas(); ++i) {
        const Tiro& t = e.HistorialTiros[i];
        if (t == Tiro{}) {
            continue; // turno sin tiro todavía
        }
        exigir(EnRejilla(t.Fila, t.Columna), "tiros dentro de la rejilla");
        exigir(vistos.insert({t.Fila, t.Columna}).second, "ninguna celda dos veces");
    }
    return rotas;
}

} // namespace zefrona::prueba
