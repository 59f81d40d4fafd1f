#pragma once

// Lo que un lector de pantalla lee de un aviso: su nombre y el texto de los rótulos que lleva
// dentro, en ese orden, los vacíos fuera. Orca dice las dos cosas, y en la línea braille
// muestra solo los rótulos.
#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>

namespace zefrona::prueba {

inline QString LeidoDelAviso(QAccessibleInterface* aviso) {
    if (aviso == nullptr) {
        return {};
    }
    QStringList partes{aviso->text(QAccessible::Name)};
    for (int i = 0; i < aviso->childCount(); ++i) {
        QAccessibleInterface* hijo = aviso->child(i);
        if (hijo && hijo->role() == QAccessible::StaticText) {
            partes << hijo->text(QAccessible::Name);
        }
    }
    partes.removeAll(QString());
    return partes.join(QLatin1Char(' '));
}

inline QString LeidoDelAviso(QObject* aviso) {
    return LeidoDelAviso(QAccessible::queryAccessibleInterface(aviso));
}

} // namespace zefrona::prueba
