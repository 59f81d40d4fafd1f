#pragma once

// Lo que un lector de pantalla lee de la ventana, a través de QAccessible.
#include "LeidoDelAviso.h"

#include <QAccessible>
#include <QObject>
#include <QString>

namespace zefrona::prueba {

inline QAccessibleInterface* Interfaz(QObject* objeto) {
    return QAccessible::queryAccessibleInterface(objeto);
}

inline QString Leer(QObject* objeto, QAccessible::Text que) {
    QAccessibleInterface* interfaz = Interfaz(objeto);
    return interfaz ? interfaz->text(que) : QString();
}

inline QString Nombre(QObject* objeto) {
    return Leer(objeto, QAccessible::Name);
}

inline QString Descripcion(QObject* objeto) {
    return Leer(objeto, QAccessible::Description);
}

// El texto que el lector lee dentro del objeto, el de la celda tal cual se ve.
inline QString TextoLeido(QObject* objeto) {
    QAccessibleInterface* interfaz = Interfaz(objeto);
    QAccessibleTextInterface* texto = interfaz ? interfaz->textInterface() : nullptr;
    return texto ? texto->text(0, texto->characterCount()) : QStringLiteral("(sin texto)");
}

} // namespace zefrona::prueba
