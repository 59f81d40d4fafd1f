/*
 * Scales a widget's rectangle outward from its screen's corner, a correction the cells' rect()
 * applies only on X11.
 */
#include "EnLaPantalla.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace zefrona::ui::lector {

QRect EnLaPantalla(const QRect& propio, const QWidget& control) {
    const qreal escala = control.devicePixelRatioF();
    if (escala == 1.0) {
        return propio;
    }
    const QScreen* pantalla = control.screen();
    const QPoint borde = pantalla ? pantalla->geometry().topLeft() : QPoint();
    const auto enPixeles = [escala](int medida) {
        return static_cast<int>(std::lround(medida * escala));
    };
    // Only the offset is scaled, never the screen's origin: at scale 2, on a screen starting at x
    // 1920, 2020 becomes 1920 + 200 = 2120.
    const QPoint desde = propio.topLeft() - borde;
    return {borde + QPoint(enPixeles(desde.x()), enPixeles(desde.y())),
            QSize(enPixeles(propio.width()), enPixeles(propio.height()))};
}

bool LugarEnPixelesPropios() {
    // Any other platform plugin keeps Qt's rectangle unchanged.
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

} // namespace zefrona::ui::lector
