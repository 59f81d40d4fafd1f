#include "CajaQt.h"

#include "TecladoModal.h"

#include <QMessageBox>
#include <QString>
#include <algorithm>
#include <memory>
#include <optional>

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

CajaQt::~CajaQt() {
    for (const QPointer<QMessageBox>& caja : cerradas_) {
        delete caja.data();
    }
}

void CajaQt::Mostrar(const Aviso& aviso) {
    auto* caja = new QMessageBox(IconoQt(aviso.Icono), QString(),
                                 QString::fromStdString(aviso.Texto), QMessageBox::Ok, padre_);
    // Sin título propio la caja lleva el nombre del programa, como toda ventana sin título.
    if (aviso.Titulo) {
        caja->setWindowTitle(QString::fromStdString(*aviso.Titulo));
    }
    caja->setEscapeButton(QMessageBox::Ok);
    // El texto no se elige con el ratón: un rótulo que deja elegir su texto lo lleva en un
    // documento propio, que avisa al lector de pantalla de cambios de texto en un objeto que no
    // tiene texto que leer.
    caja->setTextInteractionFlags(Qt::NoTextInteraction);
    RetenerTeclado(*caja);
    const QPointer<QMessageBox> viva(caja);
    caja->exec();
    cerradas_.push_back(viva);
    while (cerradas_.size() > CerradasVivas) {
        delete cerradas_.front().data();
        cerradas_.pop_front();
    }
}

} // namespace zefrona::ui
