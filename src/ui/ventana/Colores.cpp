/*
 * Maps a cell's background kind to a concrete colour when asked.
 */
#include "Colores.h"

#include <QApplication>
#include <QPalette>

namespace zefrona::ui::ventana {

QColor ColorDeMenu() {
    return QApplication::palette("QMenuBar").color(QPalette::Window);
}

QColor ColorDeFondo(zefrona::Fondo fondo, const QPalette& paleta) {
    switch (fondo) {
    case Fondo::CaraBoton:
        return paleta.color(QPalette::Button);
    case Fondo::Menu:
        // Ignores the palette passed in: the menu shade comes from the application's QMenuBar
        // palette.
        return ColorDeMenu();
    case Fondo::Rojo:
        return QColor(Rojo);
    case Fondo::Azul:
        return QColor(Azul);
    }
    return paleta.color(QPalette::Button);
}

} // namespace zefrona::ui::ventana
