#include "TecladoModal.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace zefrona::ui {

void RetenerTeclado(QWidget& caja) {
    QObject::connect(
        qGuiApp, &QGuiApplication::focusWindowChanged, &caja, [&caja](QWindow* conFoco) {
            // Sin ventana con foco, el jugador se fue a otro programa: es suyo.
            if (conFoco == nullptr || !caja.isVisible() || conFoco == caja.windowHandle()) {
                return;
            }
            caja.activateWindow();
        });
}

} // namespace zefrona::ui
