#include "IconoDelJuego.h"

#include <QSize>
#include <QString>
#include <initializer_list>

namespace zefrona::ui {

QIcon IconoDelJuego() {
    QIcon icono;
    for (int lado : {16, 32, 48, 64, 128, 256}) {
        icono.addFile(QStringLiteral(":/imagenes/icono-%1.png").arg(lado), QSize(lado, lado));
    }
    return icono;
}

} // namespace zefrona::ui
