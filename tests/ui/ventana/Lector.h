#pragma once

// Lo que un lector de pantalla lee de la ventana, a través de QAccessible.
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

} // namespace zefrona::prueba
