#include "Module1.h"

#include "frmSplash.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace zefrona::app {

void Main(const std::function<void()>& abrirJuego) {
    frmSplash presentacion(abrirJuego);
    presentacion.exec();
}

bool HayVentanaAbierta() {
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    return std::any_of(ventanas.begin(), ventanas.end(),
                       [](const QWidget* ventana) { return ventana->isVisible(); });
}

} // namespace zefrona::app
