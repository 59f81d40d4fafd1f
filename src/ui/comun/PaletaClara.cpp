#include "PaletaClara.h"

#include <QColor>
#include <QPalette>

namespace zefrona::ui {

namespace {

QPalette ArmarPaletaClara() {
    struct Color {
        QPalette::ColorGroup grupo;
        QPalette::ColorRole papel;
        QRgb argb;
    };
    // Todos los papeles con que se dibujan rótulos, botones y casillas, para que un cuadro entero
    // pueda verse como con el tema claro.
    // clang-format off
    constexpr Color colores[] = {
        {QPalette::All,      QPalette::Window,          0xffefefef},
        {QPalette::All,      QPalette::Button,          0xffefefef},
        {QPalette::All,      QPalette::Light,           0xffffffff},
        {QPalette::All,      QPalette::Midlight,        0xffcacaca},
        {QPalette::All,      QPalette::Mid,             0xffb8b8b8},
        {QPalette::All,      QPalette::Dark,            0xff9f9f9f},
        {QPalette::All,      QPalette::Shadow,          0xff767676},
        {QPalette::All,      QPalette::WindowText,      0xff000000},
        {QPalette::All,      QPalette::ButtonText,      0xff000000},
        {QPalette::All,      QPalette::Text,            0xff000000},
        {QPalette::All,      QPalette::BrightText,      0xffffffff},
        {QPalette::All,      QPalette::Base,            0xffffffff},
        {QPalette::All,      QPalette::AlternateBase,   0xfff7f7f7},
        {QPalette::All,      QPalette::Highlight,       0xff308cc6},
        {QPalette::All,      QPalette::HighlightedText, 0xffffffff},
        {QPalette::All,      QPalette::ToolTipBase,     0xffffffdc},
        {QPalette::All,      QPalette::ToolTipText,     0xff000000},
        {QPalette::All,      QPalette::PlaceholderText, 0x80000000},
        {QPalette::Disabled, QPalette::WindowText,      0xffbebebe},
        {QPalette::Disabled, QPalette::ButtonText,      0xffbebebe},
        {QPalette::Disabled, QPalette::Text,            0xffbebebe},
        {QPalette::Disabled, QPalette::Base,            0xffefefef},
        {QPalette::Disabled, QPalette::Dark,            0xffbebebe},
        {QPalette::Disabled, QPalette::Shadow,          0xffb1b1b1},
        {QPalette::Disabled, QPalette::Highlight,       0xff919191},
    };
    // clang-format on
    // Los papeles que no están en la tabla salen del gris de los botones, no del tema de turno.
    QPalette paleta{QColor(0xefefef), QColor(0xefefef)};
    for (const Color& color : colores) {
        paleta.setColor(color.grupo, color.papel, QColor::fromRgba(color.argb));
    }
    return paleta;
}

} // namespace

const QPalette& PaletaClara() {
    static const QPalette paleta = ArmarPaletaClara();
    return paleta;
}

} // namespace zefrona::ui
