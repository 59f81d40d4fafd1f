#pragma once

// Lo que un lector de pantalla lee de la ventana, a través de QAccessible.
#include "LeidoDelAviso.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QMessageBox>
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

// Las palabras de una caja de un botón: su título y su texto, con lo que el aviso tenía pendiente
// delante ("Mi tiro es: 1,1. La máquina dice: Te dí").
inline QString PalabrasDeCaja(const QString& titulo, const QString& texto,
                              const QString& delante = {}) {
    return delante + titulo + (titulo.endsWith(':') ? QStringLiteral(" ") : QStringLiteral(": ")) +
           texto;
}

// Dónde las lee el lector: con Qt 6.4 en el nombre de la caja; con Qt 6.8 en el de su botón, con
// su punto y delante del nombre de siempre ("... Te dí. OK"), y la caja no tiene nombre.
inline QString NombreDeCaja(const QString& palabras) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    return palabras;
#else
    (void)palabras;
    return {};
#endif
}

inline QString NombreDeBotonDeCaja(const QString& palabras, const QString& boton = "OK") {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    (void)palabras;
    return boton;
#else
    const bool conPunto =
        palabras.endsWith('.') || palabras.endsWith('!') || palabras.endsWith('?');
    return palabras + (conPunto ? QStringLiteral(" ") : QStringLiteral(". ")) + boton;
#endif
}

// Lo que el lector lee de la caja abierta al abrirse, sin los papeles: su nombre y el del botón.
inline QString LeidoDeCaja(QMessageBox* caja) {
    const QString nombre = Nombre(caja);
    const QString boton = Nombre(caja->buttons().front());
    return nombre.isEmpty() ? boton : nombre + QStringLiteral(" | ") + boton;
}

// Lo que debe leer de una caja con esas palabras.
inline QString LeidoDeCaja(const QString& palabras) {
    const QString nombre = NombreDeCaja(palabras);
    const QString boton = NombreDeBotonDeCaja(palabras);
    return nombre.isEmpty() ? boton : nombre + QStringLiteral(" | ") + boton;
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
