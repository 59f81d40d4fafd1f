/*
 * Checks the values a game record starts with, what the window load and a new game change in it,
 * and the helpers that count touched cells and store shots. The reset tests run one transition and
 * compare the whole record with a default one in which just the expected differences are filled
 * in, so a field left dirty or cleared by mistake breaks the equality. This relies on a fresh
 * record being all zeros, which the first test spells out field by field.
 */
#include "game/EstadoJuego.h"

#include <array>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <utility>

namespace zefrona {
namespace {

// Un estado con todo a medio jugar, para ver qué limpia cada momento.
EstadoJuego EstadoUsado() {
    // These values need not form a reachable game: the machine has 9 hits, yet the player's
    // touched counters add up to 2 + 3 = 5. What matters is that they differ from zero, so that a
    // reset is visible.
    EstadoJuego e;
    e.TamanoBarco = 4;
    e.TableroJugador(3, 3) = " 2";
    e.TableroMaquina(9, 9) = " 1";
    e.BarcosPuestos = 5;
    e.TurnoJugador = TurnoDelJugador;
    e.PasoMaquina = 3;
    e.TirosMaquina = 70;
    // Turn 70 lies past the initial slots, so the history has to grow here and the new-game test
    // can check that it shrinks back.
    e.HistorialTiros.Anotar(70, Tiro{4, 5});
    e.AciertosMaquina = 9;
    e.AciertosJugador = 11;
    e.JuegoTerminado = true;
    e.TocadosMaquina2 = 1;
    e.TocadosMaquina5 = 4;
    e.TocadosJugador3 = 2;
    e.TocadosJugador4 = 3;
    e.Cazando = true;
    e.UltimaFila = 6;
    e.UltimaColumna = 2;
    e.FallosCaza = 4;
    return e;
}

// Campo por campo: las demás pruebas comparan contra un registro recién creado, y esta dice qué
// vale ese registro.
TEST(EstadoJuego, AlCrearTodoEstaEnCero) {
    const EstadoJuego e = EstadoAlCrear();
    // A pointer to member carries the type of its field, so the 8-bit counters and the 16-bit
    // numbers need separate tables. The name beside each pointer identifies the field in a failure
    // message.
    const std::pair<std::uint8_t EstadoJuego::*, const char*> contadores[] = {
        {&EstadoJuego::BarcosPuestos, "BarcosPuestos"},
        {&EstadoJuego::TurnoJugador, "TurnoJugador"},
        {&EstadoJuego::PasoMaquina, "PasoMaquina"},
        {&EstadoJuego::TirosMaquina, "TirosMaquina"},
        {&EstadoJuego::AciertosMaquina, "AciertosMaquina"},
        {&EstadoJuego::AciertosJugador, "AciertosJugador"},
        {&EstadoJuego::TocadosMaquina2, "TocadosMaquina2"},
        {&EstadoJuego::TocadosMaquina3, "TocadosMaquina3"},
        {&EstadoJuego::TocadosMaquina4, "TocadosMaquina4"},
        {&EstadoJuego::TocadosMaquina5, "TocadosMaquina5"},
        {&EstadoJuego::TocadosJugador2, "TocadosJugador2"},
        {&EstadoJuego::TocadosJugador3, "TocadosJugador3"},
        {&EstadoJuego::TocadosJugador4, "TocadosJugador4"},
        {&EstadoJuego::TocadosJugador5, "TocadosJugador5"},
    };
    for (const auto& [campo, nombre] : contadores) {
        EXPECT_EQ(e.*campo, 0) << nombre;
    }
    const std::pair<std::int16_t EstadoJuego::*, const char*> numeros[] = {
        {&EstadoJuego::TamanoBarco, "TamanoBarco"},
        {&EstadoJuego::UltimaFila, "UltimaFila"},
        {&EstadoJuego::UltimaColumna, "UltimaColumna"},
        {&EstadoJuego::FallosCaza, "FallosCaza"},
    };
    for (const auto& [campo, nombre] : numeros) {
        EXPECT_EQ(e.*campo, 0) << nombre;
    }
    EXPECT_FALSE(e.JuegoTerminado);
    EXPECT_FALSE(e.Cazando);
    // Los tableros vacíos también en el margen que rodea la rejilla.
    for (int f = Tablero::Primero; f <= Tablero::Ultimo; ++f) {
        for (int c = Tablero::Primero; c <= Tablero::Ultimo; ++c) {
            EXPECT_EQ(e.TableroJugador(f, c), "") << f << ',' << c;
            EXPECT_EQ(e.TableroMaquina(f, c), "") << f << ',' << c;
        }
    }
    ASSERT_EQ(e.HistorialTiros.Casillas(), HistorialDeTiros::CasillasIniciales);
    for (std::size_t i = 0; i < e.HistorialTiros.Casillas(); ++i) {
        const Tiro& tiro = e.HistorialTiros[i];
        EXPECT_TRUE(tiro.Fila == 0 && tiro.Columna == 0)
            << "las casillas sin escribir valen (0, 0)";
    }
    // Unwritten slots hold (0, 0), so a search for that cell succeeds before any shot has been
    // made, while (1, 1) is not found.
    EXPECT_TRUE(e.HistorialTiros.Contiene(0, 0));
    EXPECT_FALSE(e.HistorialTiros.Contiene(1, 1));
}

TEST(EstadoJuego, LaCargaDeLaVentanaSoloPoneTamanoTurnoYFin) {
    EstadoJuego e = EstadoAlCrear();
    AlCargarVentana(e);
    // The turn and the end flag are expected at their default values, so the size is the single
    // difference from a default record.
    EstadoJuego esperado;
    esperado.TamanoBarco = 1;
    EXPECT_EQ(e, esperado);
}

TEST(EstadoJuego, LaPartidaNuevaLimpiaTodoMenosElUltimoAciertoYLoQuePoneDespues) {
    EstadoJuego e = EstadoUsado();
    AlEmpezarPartida(e);

    // Whatever is not assigned below must have been cleared, including both boards, the shots and
    // the touched counters.
    EstadoJuego esperado;
    // La partida nueva pone el tamaño y el fin después de su mensaje.
    esperado.TamanoBarco = 4;
    esperado.JuegoTerminado = true;
    // Solo se leen mientras Cazando, y quien lo enciende las escribe.
    esperado.UltimaFila = 6;
    esperado.UltimaColumna = 2;
    EXPECT_EQ(e, esperado);
    EXPECT_EQ(e.HistorialTiros.Casillas(), HistorialDeTiros::CasillasIniciales);
}

// Cada flota y tamaño llega a su propio campo del registro, y a ningún otro.
TEST(EstadoJuego, CadaTocadosLlegaASuCampo) {
    struct Caso {
        Flota flota;
        int tamano;
        std::uint8_t EstadoJuego::*campo;
    };
    using E = EstadoJuego;
    const std::array<Caso, 8> casos{{
        {Flota::Maquina, 2, &E::TocadosMaquina2},
        {Flota::Maquina, 3, &E::TocadosMaquina3},
        {Flota::Maquina, 4, &E::TocadosMaquina4},
        {Flota::Maquina, 5, &E::TocadosMaquina5},
        {Flota::Jugador, 2, &E::TocadosJugador2},
        {Flota::Jugador, 3, &E::TocadosJugador3},
        {Flota::Jugador, 4, &E::TocadosJugador4},
        {Flota::Jugador, 5, &E::TocadosJugador5},
    }};
    for (const Caso& caso : casos) {
        EstadoJuego e;
        // The mutable overload returns a reference to the counter itself. It stores 3 even for
        // size 2, so the ship's size is not applied as a limit here.
        Tocados(e, caso.flota, caso.tamano) = 3;
        EstadoJuego esperado;
        esperado.*caso.campo = 3;
        // Comparing whole records also catches a write that lands in another fleet's or size's
        // counter.
        EXPECT_EQ(e, esperado) << "tamaño " << caso.tamano;
        // The const reference selects the read-only overload, whose mapping is checked separately.
        const EstadoJuego& leido = e;
        EXPECT_EQ(Tocados(leido, caso.flota, caso.tamano), 3) << "tamaño " << caso.tamano;
    }
}

TEST(HistorialDeTiros, CreceSinPerderTirosYVuelveA66AlVaciar) {
    HistorialDeTiros historial;
    for (std::size_t turno = 1; turno <= 99; ++turno) {
        // Turn 37 stores (3, 7), so turns 1 to 99 cover each cell except (0, 0) once.
        historial.Anotar(turno, Tiro{static_cast<std::uint8_t>(turno / 10),
                                     static_cast<std::uint8_t>(turno % 10)});
    }
    // The highest slot is 99 and slot 0 exists too, which gives 100.
    EXPECT_EQ(historial.Casillas(), 100u);
    EXPECT_TRUE(historial.Contiene(9, 9));
    EXPECT_TRUE(historial.Contiene(6, 6)) << "la casilla 66 y siguientes cuentan";
    historial.Vaciar();
    EXPECT_EQ(historial, HistorialDeTiros{});
}

// Counters saturate at 255, the largest 8-bit value: 254 becomes 255 and then stays, where a plain
// increment would wrap to 0.
TEST(SumarUno, UnContadorNoDaLaVuelta) {
    std::uint8_t contador = 254;
    SumarUno(contador);
    EXPECT_EQ(contador, 255);
    SumarUno(contador);
    EXPECT_EQ(contador, 255);
}

} // namespace
} // namespace zefrona
