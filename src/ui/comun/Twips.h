#pragma once

#include <QRect>

namespace zefrona::ui {

// Las medidas de las ventanas van en twips, como se diseñaron: 15 twips son un píxel lógico. Qt
// agranda después en pantallas de alta densidad.
inline constexpr int TwipsPorPixel = 15;

// La ventana del juego y la presentación dejan caer la fracción: 5654 twips son 376 píxeles.
constexpr int PixelesTruncados(int twips) {
    return twips / TwipsPorPixel;
}

// El cuadro "Acerca del autor" va al píxel más cercano: 5654 twips son 377 píxeles. Con 15 twips
// por píxel nunca cae justo en la mitad.
constexpr int PixelesRedondeados(int twips) {
    return (twips + TwipsPorPixel / 2) / TwipsPorPixel;
}

// Un rectángulo en twips: esquina superior izquierda dentro del área cliente, ancho y alto.
// Pixeles dice cómo pasa cada medida a píxeles.
template <int (*Pixeles)(int)> struct CajaEnTwips {
    int izquierda, arriba, ancho, alto;

    constexpr QRect EnPixeles() const {
        return {Pixeles(izquierda), Pixeles(arriba), Pixeles(ancho), Pixeles(alto)};
    }
};

using CajaTruncada = CajaEnTwips<PixelesTruncados>;
using CajaRedondeada = CajaEnTwips<PixelesRedondeados>;

} // namespace zefrona::ui
