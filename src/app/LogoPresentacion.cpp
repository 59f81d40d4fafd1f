#include "LogoPresentacion.h"

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace zefrona::app {

QImage LogoPresentacion() {
    // assets/construir.sh lo genera a partir de icono-128.png; rcc lo guarda comprimido.
    QFile archivo(QStringLiteral(":/imagenes/logo-128.rgba"));
    if (!archivo.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray pixeles = archivo.readAll();
    constexpr qsizetype BytesPorFila = qsizetype{LadoDelLogo} * 4;
    if (pixeles.size() != BytesPorFila * LadoDelLogo) {
        return {};
    }
    // La copia deja a la imagen dueña de sus píxeles.
    return QImage(reinterpret_cast<const uchar*>(pixeles.constData()), LadoDelLogo, LadoDelLogo,
                  BytesPorFila, QImage::Format_RGBA8888)
        .copy();
}

} // namespace zefrona::app
