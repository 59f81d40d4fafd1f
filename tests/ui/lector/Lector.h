#pragma once

// Lo que un lector de pantalla lee de la ventana, a través de QAccessible.
#include "LeidoDelAviso.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QtGlobal>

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

// El nombre de una caja de mensajes para el lector: con Qt 6.4 su título y su texto, con Qt 6.8
// su título.
inline QString NombreDeCaja(const QString& titulo, const QString& texto) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return titulo + (titulo.endsWith(':') ? QStringLiteral(" ") : QStringLiteral(": ")) + texto;
#else
    (void)texto;
    return titulo;
#endif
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
