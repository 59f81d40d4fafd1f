#include "Recursos.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE debe usarse fuera de todo espacio de nombres.
static void CargarRecursosGlobal() {
    Q_INIT_RESOURCE(recursos);
}

namespace zefrona::ui {

void CargarRecursos() {
    CargarRecursosGlobal();
}

} // namespace zefrona::ui
