#pragma once

#include "game/Celdas.h"
#include "ui/comun/Twips.h"

#include <QRect>
#include <array>

namespace zefrona::ui::ventana {

// Las medidas de la ventana van en twips y pasan a píxeles dejando caer la fracción.
using Caja = CajaTruncada;

// El área cliente, debajo de la barra de menús.
inline constexpr Caja AreaCliente{0, 0, 10650, 9555};

// Las celdas miden 375 con un paso de 360: las vecinas se pisan 15 twips y comparten el borde.
inline constexpr int LadoCelda = 375;
inline constexpr int PasoCelda = 360;
inline constexpr int ArribaRejillas = 3480;
inline constexpr int IzquierdaRejillaMaquina = 360;  // Label1
inline constexpr int IzquierdaRejillaJugador = 4680; // Label2

constexpr Caja CajaDeCelda(int izquierdaRejilla, int celda) {
    return {izquierdaRejilla + PasoCelda * ColumnaDe(celda),
            ArribaRejillas + PasoCelda * FilaDe(celda), LadoCelda, LadoCelda};
}

// Las cifras de coordenadas, Label3(0..39): cuatro tiras de diez, cada una con su primera cifra
// y el sentido en que avanza.
struct TiraDeCifras {
    int izquierda, arriba;
    bool horizontal;
};
inline constexpr int AnchoCifra = 255;
inline constexpr int AltoCifra = 375;
inline constexpr std::array<TiraDeCifras, 4> TirasDeCifras{{
    {480, 3000, true},   // columnas sobre la rejilla de la computadora
    {4800, 3000, true},  // columnas sobre la rejilla del jugador
    {120, 3480, false},  // filas a la izquierda de la computadora
    {4440, 3480, false}, // filas entre las dos rejillas
}};

constexpr Caja CajaDeCifra(int indice) {
    const TiraDeCifras& tira = TirasDeCifras[indice / LadoRejilla];
    const int paso = PasoCelda * (indice % LadoRejilla);
    return tira.horizontal ? Caja{tira.izquierda + paso, tira.arriba, AnchoCifra, AltoCifra}
                           : Caja{tira.izquierda, tira.arriba + paso, AnchoCifra, AltoCifra};
}

// Las cuatro líneas que enmarcan la rejilla de la computadora, de un píxel de grueso.
struct Linea {
    const char* nombre;
    int x1, y1, x2, y2;

    // El rectángulo de un píxel de ancho que la línea ocupa, con sus dos extremos.
    constexpr QRect EnPixeles() const {
        const int izquierda = PixelesTruncados(x1 < x2 ? x1 : x2);
        const int arriba = PixelesTruncados(y1 < y2 ? y1 : y2);
        const int ancho = PixelesTruncados(x1 < x2 ? x2 - x1 : x1 - x2) + 1;
        const int alto = PixelesTruncados(y1 < y2 ? y2 - y1 : y1 - y2) + 1;
        return {izquierda, arriba, ancho, alto};
    }
};
inline constexpr std::array<Linea, 4> Lineas{{
    {"Line1", 480, 3480, 3960, 3480},
    {"Line2", 360, 7080, 360, 3480},
    {"Line3", 360, 7080, 3960, 7080},
    {"Line4", 3960, 7080, 3960, 3480},
}};

} // namespace zefrona::ui::ventana
