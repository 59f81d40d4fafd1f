#include "CajaTrasCaja.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>

namespace zefrona::ui::ventana {

CajaTrasCaja::CajaTrasCaja(QObject& duenio) : QObject(&duenio) {
    qApp->installEventFilter(this);
}

bool CajaTrasCaja::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::Show && tipo != QEvent::Hide) {
        return false;
    }
    auto* caja = qobject_cast<QMessageBox*>(objeto);
    if (!caja) {
        return false;
    }
    if (tipo == QEvent::Show) {
        Mostrada(*caja);
    } else if (!recienCerrada_) {
        // Una caja que se abra antes de que vuelva el bucle de eventos sigue a esta.
        recienCerrada_ = true;
        QTimer::singleShot(0, this, [this] { recienCerrada_ = false; });
    }
    return false;
}

void CajaTrasCaja::Mostrada(QMessageBox& caja) const {
    const QList<QAbstractButton*> botones = caja.buttons();
    if (botones.size() != 1) {
        return;
    }
    // "La máquina dice: Te dí", "La máquina te habla: y encima lo hundiste".
    const QString titulo = caja.windowTitle();
    const QString entre = titulo.endsWith(':') ? QStringLiteral(" ") : QStringLiteral(": ");
    botones.front()->setAccessibleDescription(recienCerrada_ ? titulo + entre + caja.text()
                                                             : QString());
}

} // namespace zefrona::ui::ventana
