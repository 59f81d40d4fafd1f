/*
 * Turns a string of bytes into a run of the real window and reports how it went. The first byte of
 * a pair picks a type from a weighted table and a nesting level, and the second gives the data.
 * Pairs are decoded only when Explorar asks for more events, so a cell click can be chosen from
 * the state the game has reached by then.
 */
#include "DeBytesVentana.h"

#include "robustez/LectorDeBytes.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zefrona::robustez::ventana {

namespace {

// Las 64 casillas, repartidas como juega una persona: sobre todo clics, teclas, caminos del
// cursor y tics.
constexpr std::array<bytes::Casillas<Tipo>, CantidadDeTipos> TablaDeTipos{{
    {Tipo::ClicJugador, 7},
    {Tipo::ClicMaquina, 8},
    {Tipo::Clic, 7},
    {Tipo::DobleClic, 3},
    {Tipo::Apretar, 2},
    {Tipo::Soltar, 2},
    {Tipo::ClicDerecho, 1},
    {Tipo::ClicEnPunto, 3},
    {Tipo::Tecla, 9},
    {Tipo::Escribir, 1},
    {Tipo::Caminar, 5},
    {Tipo::Foco, 2},
    {Tipo::Cerrar, 1},
    {Tipo::Tema, 2},
    {Tipo::Tic1, 3},
    {Tipo::Tic2, 5},
    {Tipo::Llamar, 2},
    {Tipo::Sondeo, 1},
}};

// Resizing or moving a row shifts the slots after it, and with them what saved inputs mean:
// Caminar starts at slot 43 because the weights before it add up to 43.
static_assert(bytes::SumaSesentaYCuatro(TablaDeTipos));

Evento Leer(std::uint8_t primero, std::uint8_t segundo, const CorridaVentana& corrida) {
    Evento evento{bytes::TipoDe(TablaDeTipos, primero), segundo, bytes::NivelDe(primero)};
    const Partida& juego = corrida.Juego();
    if (const auto celda = bytes::CeldaDelClic(evento.tipo, segundo, juego.Estado(), juego.Vista(),
                                               corrida.Horizontal())) {
        evento.dato = *celda;
    } else if (!LlevaDato(evento.tipo)) {
        evento.dato = 0; // los tics y el sondeo
    }
    return evento;
}

} // namespace

CorridaDeBytes CorrerBytes(std::span<const std::uint8_t> bytes) {
    return CorrerBytesCon(bytes, {});
}

CorridaDeBytes CorrerBytesCon(std::span<const std::uint8_t> bytes, Costosas costosas) {
    LectorDeBytes lector(bytes);
    CorridaDeBytes resultado;
    resultado.semilla = lector.Semilla();
    CorridaVentana corrida(lector.Semilla(), costosas);
    // Each event takes two bytes, so a limit of bytes.size() never cuts the input short.
    resultado.falla = corrida.Explorar(bytes.size(), [&](const CorridaVentana& c) {
        return lector.Trozo(
            [&](std::uint8_t primero, std::uint8_t segundo) { return Leer(primero, segundo, c); });
    });
    resultado.anotados = corrida.Anotados();
    resultado.cuentas = corrida.cuentas();
    return resultado;
}

} // namespace zefrona::robustez::ventana
