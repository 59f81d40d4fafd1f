#include "Aplicacion.h"

#include "AvisosSinPantalla.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/Recursos.h"
#include "ui/comun/TraduccionQt.h"

#include <QAccessible>
#include <QApplication>
#include <cstdlib>

namespace zefrona::robustez::ventana {

namespace {

// Un lector de pantalla que escucha todo lo que la ventana le avisa y pregunta por cada objeto
// del aviso, como lo haría Orca: un aviso sobre un control que ya no existe se ve aquí.
void Escuchar(QAccessibleEvent* aviso) {
    if (QAccessibleInterface* interfaz = aviso->accessibleInterface()) {
        if (interfaz->isValid()) {
            (void)interfaz->text(QAccessible::Name);
            (void)interfaz->role();
        }
    }
}

} // namespace

void ElegirPantallaSinVentanas() {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

void PrepararAplicacion(QApplication& aplicacion) {
    ui::CargarTraduccionDeQt(aplicacion);
    ui::CargarRecursos();
    ui::RegistrarSustitutosDeFuentes();
    prueba::CallarAvisosSinPantalla();
    QAccessible::installUpdateHandler(Escuchar);
    QAccessible::setActive(true);
}

} // namespace zefrona::robustez::ventana
