/*
 * Decodes the path from the local 8-bit encoding and asks QFileInfo about it; outside Windows, the
 * factory here hands out this same check.
 */
#include "PruebaArchivo.h"

#include <QFileInfo>
#include <QString>
#include <memory>
#include <string>

namespace zefrona::ui {

bool PruebaArchivoQt::EsArchivoComun(const std::string& ruta) {
    const QFileInfo archivo(QString::fromLocal8Bit(ruta));
    return archivo.exists() && archivo.isFile() && !archivo.isHidden();
}

#ifndef _WIN32
std::unique_ptr<PruebaArchivo> PruebaArchivoDelSistema() {
    return std::make_unique<PruebaArchivoQt>();
}
#endif

} // namespace zefrona::ui
