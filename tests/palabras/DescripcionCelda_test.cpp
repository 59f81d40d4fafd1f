#include "palabras/DescripcionCelda.h"

#include <cctype>
#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <set>
#include <sstream>
#include <type_traits>
#include <utility>
#include <vector>

namespace zefrona {
namespace {

struct Marcada {
    int celda;
    std::string texto;
    Fondo fondo = Fondo::CaraBoton;
};

RejillaVista Rejilla(const std::vector<Marcada>& marcadas) {
    RejillaVista rejilla{};
    for (const auto& m : marcadas) {
        rejilla[m.celda] = VistaCelda{m.texto, m.fondo};
    }
    return rejilla;
}

constexpr Fondo R = Fondo::Rojo;
constexpr Fondo A = Fondo::Azul;

int Palabras(const std::string& frase) {
    std::istringstream entrada(frase);
    int cuantas = 0;
    for (std::string palabra; entrada >> palabra;) {
        ++cuantas;
    }
    return cuantas;
}

// Cada vista que el juego produce, con lo que quiere decir para el jugador.
struct Vista {
    const char* nombre;
    Flota bando;
    std::vector<Marcada> rejilla;
    int celda;
    std::string significado;
    std::string palabras;
};

const std::vector<Vista>& VistasDelJuego() {
    static const std::vector<Vista> vistas{
        {"sin tirar", Flota::Maquina, {}, 0, "no se sabe", "sin tirar"},
        {"sin tirar tras una partida nueva",
         Flota::Maquina,
         {{55, "", Fondo::Menu}},
         55,
         "no se sabe",
         "sin tirar"},
        {"agua del jugador", Flota::Maquina, {{37, ".", A}}, 37, "tiro errado", "agua"},
        {"tocado sin tamaño", Flota::Maquina, {{1, "X", R}}, 1, "tocado", "tocado"},
        {"tocado con tamaño, acostado", Flota::Maquina, {{40, " 4", R}}, 40, "tocado", "tocado 4"},
        {"hundido, parado",
         Flota::Maquina,
         {{9, "3", R}, {19, "3", R}, {29, "3", R}},
         19,
         "hundido",
         "hundido 3"},
        {"el de 1 se hunde de un tiro",
         Flota::Maquina,
         {{99, " 1", R}},
         99,
         "hundido",
         "hundido 1"},
        // Lo que muestran los trucos no está tocado: no hunde a nadie.
        {"tocado junto a lo revelado",
         Flota::Maquina,
         {{2, " 2", R}, {3, " 2"}},
         2,
         "tocado",
         "tocado 2"},
        {"revelado", Flota::Maquina, {{2, " 2", R}, {3, " 2"}}, 3, "barco sin tocar", "barco 2"},
        {"revelado tras una partida nueva",
         Flota::Maquina,
         {{20, "5", Fondo::Menu}},
         20,
         "barco sin tocar",
         "barco 5"},
        {"mar propio", Flota::Jugador, {}, 12, "agua sin tirar", "mar"},
        {"mar propio tras una partida nueva",
         Flota::Jugador,
         {{12, "", Fondo::Menu}},
         12,
         "agua sin tirar",
         "mar"},
        {"barco propio",
         Flota::Jugador,
         {{5, " 3"}, {6, " 3"}, {7, " 3"}},
         6,
         "barco sin tocar",
         "barco 3"},
        {"barco propio tocado",
         Flota::Jugador,
         {{4, "H 3", R}, {5, " 3"}, {6, " 3"}},
         4,
         "tocado",
         "tocado 3"},
        {"barco propio hundido",
         Flota::Jugador,
         {{70, "H 2", R}, {80, "H 2", R}},
         80,
         "hundido",
         "hundido 2"},
        {"agua de la computadora", Flota::Jugador, {{63, ".", A}}, 63, "tiro errado", "agua"},
    };
    return vistas;
}

TEST(DescripcionCelda, CadaVistaDiceLoQueSeVe) {
    for (const Vista& vista : VistasDelJuego()) {
        SCOPED_TRACE(vista.nombre);
        EXPECT_EQ(LoQueSeVe(vista.bando, Rejilla(vista.rejilla))[vista.celda], vista.palabras);
    }
}

// Un solo vocabulario: lo mismo se dice igual en las dos rejillas, y dos cosas distintas nunca
// con las mismas palabras (el agua sin tirar del jugador no es un tiro al agua).
TEST(DescripcionCelda, CadaPalabraTieneUnSoloSignificado) {
    std::map<std::string, std::string> significadoDe;
    std::map<std::string, std::set<std::string>> palabrasDe;
    for (const Vista& vista : VistasDelJuego()) {
        std::string palabras = LoQueSeVe(vista.bando, Rejilla(vista.rejilla))[vista.celda];
        // El tamaño no cambia el significado.
        if (const auto blanco = palabras.rfind(' ');
            blanco != std::string::npos && std::isdigit(palabras.back())) {
            palabras.erase(blanco);
        }
        const auto [donde, nueva] = significadoDe.emplace(palabras, vista.significado);
        EXPECT_EQ(donde->second, vista.significado)
            << '"' << palabras << "\" (" << vista.nombre << ") ya quería decir otra cosa";
        palabrasDe[vista.significado].insert(palabras);
    }
    for (const auto& [significado, palabras] : palabrasDe) {
        EXPECT_EQ(palabras.size(), 1u) << significado << " se dice de más de una manera";
    }
}

// Un tiro repetido sobre una celda tocada la vuelve agua: el barco deja de verse hundido, y las
// palabras siguen a lo que se ve.
TEST(DescripcionCelda, ElHundidoSaleDeLasCeldasQueSeVenTocadas) {
    RejillaVista rejilla = Rejilla({{0, " 2", R}, {1, " 2", R}});
    EXPECT_EQ(LoQueSeVe(Flota::Maquina, rejilla)[0], "hundido 2");
    rejilla[1] = VistaCelda{".", A};
    EXPECT_EQ(LoQueSeVe(Flota::Maquina, rejilla)[0], "tocado 2");
    EXPECT_EQ(LoQueSeVe(Flota::Maquina, rejilla)[1], "agua");
}

// Los dos bandos leen distinto el mismo texto: "H 3" solo lo escribe la computadora en la
// rejilla del jugador, y una cifra sin marca es un barco en cualquiera de las dos.
TEST(DescripcionCelda, VistasQueElJuegoNoProduceSeLeenTalCual) {
    const RejillaVista rejilla =
        Rejilla({{0, "H 3", R}, {1, "X", R}, {2, "", R}, {3, "7", Fondo::CaraBoton}, {4, " 3", A}});
    const auto maquina = LoQueSeVe(Flota::Maquina, rejilla);
    const auto jugador = LoQueSeVe(Flota::Jugador, rejilla);
    EXPECT_EQ(maquina[0], "H 3");
    EXPECT_EQ(jugador[0], "tocado 3");
    EXPECT_EQ(jugador[1], "X");
    EXPECT_EQ(maquina[2], "vacía");
    EXPECT_EQ(maquina[3], "7");
    EXPECT_EQ(jugador[4], " 3");
}

// Al llegar a una celda se dice primero lo que muestra y después solo la coordenada que cambió;
// desde fuera de la rejilla, las dos. La celda entera lleva además la rejilla.
TEST(DescripcionCelda, LosNombresDicenPrimeroLoQueSeVe) {
    EXPECT_EQ(NombreAlLlegar(Llegada::PorLaFila, 25, "agua"), "agua, columna 5");
    EXPECT_EQ(NombreAlLlegar(Llegada::PorLaColumna, 25, "agua"), "agua, fila 2");
    EXPECT_EQ(NombreAlLlegar(Llegada::DeFuera, 25, "sin tirar"), "sin tirar, fila 2, columna 5");
    EXPECT_EQ(DescripcionDeCelda(Flota::Maquina, 37, "agua"),
              "agua, Mis barcos, los de la computadora, fila 3, columna 7");
    EXPECT_EQ(DescripcionDeCelda(Flota::Jugador, 90, "hundido 2"),
              "hundido 2, Tus barcos, fila 9, columna 0");
    EXPECT_EQ(ContraElBorde(Llegada::PorLaColumna, 5), "Borde, fila 0");
    EXPECT_EQ(ContraElBorde(Llegada::PorLaFila, 39), "Borde, columna 9");
}

// Cada flecha dentro de una rejilla dice a lo sumo cuatro palabras, sea lo que sea que muestre la
// celda a la que llega.
TEST(DescripcionCelda, UnaFlechaDiceCuatroPalabrasALoSumo) {
    for (const Vista& vista : VistasDelJuego()) {
        const std::string palabras = LoQueSeVe(vista.bando, Rejilla(vista.rejilla))[vista.celda];
        for (Llegada llegada : {Llegada::PorLaFila, Llegada::PorLaColumna}) {
            const std::string nombre = NombreAlLlegar(llegada, vista.celda, palabras);
            EXPECT_LE(Palabras(nombre), 4) << nombre;
            EXPECT_TRUE(nombre.starts_with(palabras)) << nombre;
        }
    }
}

} // namespace
} // namespace zefrona
