#include "PruebaArchivo.h"

#include <QFileInfo>
#include <QString>

namespace zefrona::ui {

bool PruebaArchivoQt::EsArchivoComun(const std::string& ruta) {
    const QFileInfo archivo(QString::fromLocal8Bit(ruta));
    return archivo.exists() && archivo.isFile() && !archivo.isHidden();
}

} // namespace zefrona::ui
