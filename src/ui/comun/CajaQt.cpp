#include "CajaQt.h"

#include "TecladoModal.h"

#include <QMessageBox>
#include <QString>

namespace zefrona::ui {

namespace {

QMessageBox::Icon IconoQt(Icono icono) {
    switch (icono) {
    case Icono::Critico:
        return QMessageBox::Critical;
    case Icono::Exclamacion:
        return QMessageBox::Warning;
    case Icono::Informacion:
        return QMessageBox::Information;
    case Icono::Ninguno:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void CajaQt::Mostrar(const Aviso& aviso) {
    QMessageBox caja(IconoQt(aviso.Icono), QString(), QString::fromStdString(aviso.Texto),
                     QMessageBox::Ok, padre_);
    // Sin título propio la caja lleva el nombre del programa, como toda ventana sin título.
    if (aviso.Titulo) {
        caja.setWindowTitle(QString::fromStdString(*aviso.Titulo));
    }
    caja.setEscapeButton(QMessageBox::Ok);
    RetenerTeclado(caja);
    caja.exec();
}

} // namespace zefrona::ui
