#include "TecladoModal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <QWindow>

namespace zefrona::ui {

void RetenerTeclado(QWidget& caja) {
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, &caja,
                     [&caja](QWindow* conFoco) {
                         // Sin ventana con foco, el jugador se fue a otro programa: es cosa
                         // suya. Si otra caja se abrió encima, el teclado es de la de arriba.
                         if (conFoco == nullptr || conFoco == caja.windowHandle() ||
                             !caja.isVisible() || QApplication::activeModalWidget() != &caja) {
                             return;
                         }
                         caja.activateWindow();
                     });
}

} // namespace zefrona::ui
