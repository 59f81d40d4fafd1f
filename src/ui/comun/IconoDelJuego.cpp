#include "IconoDelJuego.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <initializer_list>

namespace zefrona::ui {

namespace {

QIcon LeerIcono() {
    QIcon icono;
    for (int lado : {16, 32, 48, 64, 128, 256}) {
        icono.addFile(QStringLiteral(":/imagenes/icono-%1.png").arg(lado), QSize(lado, lado));
    }
    return icono;
}

// Las seis imágenes se leen una vez por aplicación, no con cada ventana que se abre: el ícono
// vive en un objeto de la aplicación y muere con ella, antes que las piezas de Qt que usa.
class IconoLeido final : public QObject {
public:
    explicit IconoLeido(QCoreApplication& aplicacion) : QObject(&aplicacion), icono(LeerIcono()) {}
    const QIcon icono;
};

} // namespace

QIcon IconoDelJuego() {
    QCoreApplication* aplicacion = QCoreApplication::instance();
    if (!aplicacion) {
        return LeerIcono();
    }
    static QPointer<IconoLeido> leido;
    if (!leido) {
        leido = new IconoLeido(*aplicacion);
    }
    return leido->icono;
}

} // namespace zefrona::ui
