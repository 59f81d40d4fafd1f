#include "Colores.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace zefrona::ui::ventana {

namespace {

// Un canal de sRGB, de 0 a 1, llevado a luz lineal.
double Lineal(double canal) {
    return canal <= 0.04045 ? canal / 12.92 : std::pow((canal + 0.055) / 1.055, 2.4);
}

double Luminancia(const QColor& color) {
    return 0.2126 * Lineal(color.redF()) + 0.7152 * Lineal(color.greenF()) +
           0.0722 * Lineal(color.blueF());
}

QPalette ArmarPaletaClara() {
    struct Color {
        QPalette::ColorGroup grupo;
        QPalette::ColorRole papel;
        QRgb rgb;
    };
    // clang-format off
    constexpr Color colores[] = {
        {QPalette::All,      QPalette::Window,          0xefefef},
        {QPalette::All,      QPalette::Button,          0xefefef},
        {QPalette::All,      QPalette::WindowText,      0x000000},
        {QPalette::All,      QPalette::ButtonText,      0x000000},
        {QPalette::All,      QPalette::HighlightedText, 0xffffff},
        {QPalette::Disabled, QPalette::WindowText,      0xbebebe},
        {QPalette::Disabled, QPalette::ButtonText,      0xbebebe},
    };
    // clang-format on
    // Los papeles que no están en la tabla salen del gris de los botones, no del tema de turno.
    QPalette paleta{QColor(0xefefef), QColor(0xefefef)};
    for (const Color& color : colores) {
        paleta.setColor(color.grupo, color.papel, QColor(color.rgb));
    }
    return paleta;
}

} // namespace

QColor ColorDeMenu() {
    return QApplication::palette("QMenuBar").color(QPalette::Window);
}

QColor ColorDeFondo(zefrona::Fondo fondo, const QPalette& paleta) {
    switch (fondo) {
    case Fondo::CaraBoton:
        return paleta.color(QPalette::Button);
    case Fondo::Menu:
        return ColorDeMenu();
    case Fondo::Rojo:
        return QColor(Rojo);
    case Fondo::Azul:
        return QColor(Azul);
    }
    return paleta.color(QPalette::Button);
}

const QPalette& PaletaClara() {
    static const QPalette paleta = ArmarPaletaClara();
    return paleta;
}

double Contraste(const QColor& uno, const QColor& otro) {
    const double a = Luminancia(uno);
    const double b = Luminancia(otro);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor LadoLegible(const QColor& fijo, const QColor& delTema, const QColor& delTemaClaro) {
    return Contraste(delTema, fijo) >= Contraste(delTemaClaro, fijo) ? delTema : delTemaClaro;
}

} // namespace zefrona::ui::ventana
