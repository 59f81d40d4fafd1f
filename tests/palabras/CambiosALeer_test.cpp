#include "palabras/CambiosALeer.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace zefrona {
namespace {

// Una vista a mitad de partida: un barco de 2 del jugador en 0,0 y 0,1, el turno del jugador.
VistaJuego Base() {
    VistaJuego vista;
    vista.Label2[0] = VistaCelda{" 2", Fondo::CaraBoton};
    vista.Label2[1] = VistaCelda{" 2", Fondo::CaraBoton};
    vista.lblEstado = "Tu turno";
    return vista;
}

// El paso de la vista de antes a la de ahora.
using Cambio = std::function<void(VistaJuego&)>;

struct Caso {
    const char* nombre;
    Cambio antes; // lo que la vista ya mostraba
    Cambio cambio;
    std::optional<CeldaEnFoco> foco;
    std::string esperada;
};

void Nada(VistaJuego&) {}

void Probar(const std::vector<Caso>& casos, FocoCambiado focoCambiado) {
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        VistaJuego antes = Base();
        caso.antes(antes);
        VistaJuego ahora = antes;
        caso.cambio(ahora);
        EXPECT_EQ(CambiosALeer(antes, ahora, caso.foco, focoCambiado), caso.esperada);
    }
}

const CeldaEnFoco EnLaMaquina{Flota::Maquina, 37};
const CeldaEnFoco EnElJugador{Flota::Jugador, 0};

// El tiro del jugador a 3,7 que fue al agua.
void AguaEn37(VistaJuego& v) {
    v.Label1[37] = {".", Fondo::Azul};
    v.lblMensajes = "Tu tiro fue: 3,7";
}

// La computadora le da al barco de 2 en 0,1, después de su caja: el renglón ya lo decía.
void AntesDelTocado(VistaJuego& v) {
    v.lblMensajes = "Mi tiro es: 0,1";
}
void Tocado01(VistaJuego& v) {
    v.Label2[1] = {"H 2", Fondo::Rojo};
}

TEST(CambiosALeer, DiceLoQueCambioALaVista) {
    Probar(
        {
            {"nada cambió", Nada, Nada, EnElJugador, ""},
            {"el tiro del jugador con el cursor: lo que muestra la celda, y dónde cayó", Nada,
             AguaEn37, EnLaMaquina, "agua. Tu tiro fue: 3,7"},
            {"el tiro del jugador con el ratón: la celda no repite dónde cayó", Nada, AguaEn37,
             CeldaEnFoco{Flota::Maquina, 0}, "agua. Tu tiro fue: 3,7"},
            {"el tiro del jugador que acierta: la celda se pone roja tras la caja", AguaEn37,
             [](VistaJuego& v) {
                 v.Label1[36] = {"X", Fondo::Rojo};
                 v.lblMensajes = "Tu tiro fue: 3,6";
             },
             std::nullopt, "tocado. Tu tiro fue: 3,6"},
            {"el agua de la computadora se oye una vez, con su renglón", Nada,
             [](VistaJuego& v) {
                 v.Label2[57] = {".", Fondo::Azul};
                 v.lblMensajes = "Mi tiro es: 5,7. Le erré";
             },
             EnLaMaquina, "Mi tiro es: 5,7. Le erré"},
            {"el tocado de la computadora: solo lo que muestra la celda", AntesDelTocado, Tocado01,
             EnLaMaquina, "tocado 2"},
            {"una celda que nadie nombra se dice entera", Nada, Tocado01, std::nullopt,
             "tocado 2, Tus barcos, fila 0, columna 1"},
            {"un barco puesto: la celda del cursor y el barco que sigue", Nada,
             [](VistaJuego& v) {
                 v.Label2[20] = v.Label2[21] = v.Label2[22] = {" 3", Fondo::CaraBoton};
                 v.OpcionElegida = 4;
             },
             CeldaEnFoco{Flota::Jugador, 20}, "barco 3. Elegido: Barco 4"},
            {"muchas celdas sin el cursor no se leen una por una", Nada,
             [](VistaJuego& v) {
                 v.Label1[0] = v.Label1[1] = {"2", Fondo::CaraBoton};
                 v.lblEstado = "Mi turno";
             },
             EnElJugador, "Mi turno"},
            {"el turno pasa a la computadora: primero el turno, y el tiro que espera sin su blanco",
             Nada,
             [](VistaJuego& v) {
                 v.lblEstado = "Mi turno";
                 v.lblMensajes = "Mi tiro es: ";
             },
             std::nullopt, "Mi turno. Mi tiro es:"},
            {"un renglón que nombra otra celda no calla la que cambió", Nada,
             [](VistaJuego& v) {
                 v.Label2[57] = {".", Fondo::Azul};
                 v.lblMensajes = "Mi tiro es: 5,8. Le erré";
             },
             std::nullopt, "agua, Tus barcos, fila 5, columna 7. Mi tiro es: 5,8. Le erré"},
            {"el último barco no elige otro", [](VistaJuego& v) { v.OpcionElegida = 5; },
             [](VistaJuego& v) { v.OpcionElegida = 0; }, std::nullopt, ""},
            {"una línea vacía no se dice", Nada, [](VistaJuego& v) { v.lblEstado.clear(); },
             std::nullopt, ""},
        },
        FocoCambiado::LoDiceElAviso);
}

// La celda del cursor que no cambió no se vuelve a leer cuando cambia otra de su rejilla, aunque
// sus palabras cambien con ella (el barco que se hunde).
TEST(CambiosALeer, LaCeldaDelCursorQueNoCambioNoSeRepite) {
    const CeldaEnFoco enElBarco{Flota::Jugador, 0};
    Probar(
        {
            {"el tocado cae al lado del cursor", AntesDelTocado, Tocado01, enElBarco, "tocado 2"},
            {"el tocado hunde el barco del cursor",
             [](VistaJuego& v) {
                 AntesDelTocado(v);
                 v.Label2[0] = {"H 2", Fondo::Rojo};
             },
             Tocado01, enElBarco, "hundido 2"},
            {"el agua cae lejos del cursor", Nada,
             [](VistaJuego& v) {
                 v.Label2[57] = {".", Fondo::Azul};
                 v.lblMensajes = "Mi tiro es: 5,7. Le erré";
             },
             enElBarco, "Mi tiro es: 5,7. Le erré"},
        },
        FocoCambiado::LoDiceElAviso);
}

// Cuando el lector dice solo el nombre nuevo de la celda con el foco, el aviso no lo repite; las
// demás celdas las sigue diciendo.
TEST(CambiosALeer, LaCeldaDelFocoQueDiceElLectorNoSeRepite) {
    Probar(
        {
            {"el tiro del jugador con el cursor", Nada, AguaEn37, EnLaMaquina, "Tu tiro fue: 3,7"},
            {"un barco puesto con el cursor", Nada,
             [](VistaJuego& v) {
                 v.Label2[20] = {" 1", Fondo::CaraBoton};
                 v.OpcionElegida = 2;
             },
             CeldaEnFoco{Flota::Jugador, 20}, "Elegido: Barco 2"},
            {"el tiro con el ratón, lejos del cursor", Nada, AguaEn37,
             CeldaEnFoco{Flota::Maquina, 0}, "agua. Tu tiro fue: 3,7"},
            {"el tocado de la computadora con el cursor en otra celda", AntesDelTocado, Tocado01,
             EnElJugador, "tocado 2"},
        },
        FocoCambiado::LoDiceSuNombre);
}

} // namespace
} // namespace zefrona
