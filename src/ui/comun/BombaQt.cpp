#include "BombaQt.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace zefrona::ui {

void BombaQt::ProcesarPendientes(bool soloTemporizadores) {
    // Los clics y teclas excluidos no se pierden: Qt los entrega en la próxima vuelta.
    QCoreApplication::processEvents(soloTemporizadores ? QEventLoop::ExcludeUserInputEvents
                                                       : QEventLoop::AllEvents);
}

} // namespace zefrona::ui
