/*
 * Installs Qt's Spanish texts through a translator owned by the application, so it outlives this
 * call.
 */
#include "TraduccionQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

namespace zefrona::ui {

bool CargarTraduccionDeQt(QCoreApplication& aplicacion) {
    auto* traduccion = new QTranslator(&aplicacion);
    if (!traduccion->load(QStringLiteral("qtbase_es"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Otherwise the unused translator would stay until the application ends.
        delete traduccion;
        return false;
    }
    return QCoreApplication::installTranslator(traduccion);
}

} // namespace zefrona::ui
