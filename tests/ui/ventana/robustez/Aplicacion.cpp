#include "Aplicacion.h"

#include "AvisosSinPantalla.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/Recursos.h"
#include "ui/comun/TraduccionQt.h"

#include <QAccessible>
#include <QApplication>
#include <QPixmapCache>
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
    // El estilo guarda lo que dibuja con la paleta de cada ventana en la clave, y cada corrida
    // abre una ventana con paletas nuevas: el caché crecería con cada una hasta su tope. Sin él
    // cada corrida devuelve lo que pidió, y el fuzzer no la repite para buscar fugas.
    QPixmapCache::setCacheLimit(0);
}

} // namespace zefrona::robustez::ventana
