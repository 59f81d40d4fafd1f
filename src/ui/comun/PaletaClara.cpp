#include "PaletaClara.h"

#include <QColor>
#include <QPalette>

namespace zefrona::ui {

namespace {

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

const QPalette& PaletaClara() {
    static const QPalette paleta = ArmarPaletaClara();
    return paleta;
}

} // namespace zefrona::ui
