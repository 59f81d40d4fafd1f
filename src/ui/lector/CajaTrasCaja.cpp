#include "CajaTrasCaja.h"

#include "Anunciador.h"
#include "ConTextoFijo.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

namespace zefrona::ui::lector {

namespace {

// Una caja de mensajes para el lector: una alerta cuyo nombre es su título y cuyo texto es el
// de la caja, solo para leer. Los lectores leen el texto de una alerta tras su nombre; sin él,
// Orca 48 busca rótulos de tres palabras o más y calla "Te dí", y una descripción con el texto
// la haría decir dos veces a Orca 43, que la lee además de los rótulos.
class InterfazCaja final : public ConTextoFijo<QMessageBox> {
public:
    explicit InterfazCaja(QMessageBox* caja) : ConTextoFijo(caja, QAccessible::AlertMessage) {}
};

QAccessibleInterface* InterfazDeCaja(const QString&, QObject* objeto) {
    if (auto* caja = qobject_cast<QMessageBox*>(objeto)) {
        return new InterfazCaja(caja);
    }
    return nullptr;
}

} // namespace

CajaTrasCaja::CajaTrasCaja(QObject& duenio) : QObject(&duenio) {
    static const bool instalada = [] {
        QAccessible::installFactory(InterfazDeCaja);
        return true;
    }();
    (void)instalada;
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

// Con Qt 6.8 o más (y los lectores de su tiempo) la línea braille no muestra la caja junto al
// botón, y un lector que lee el texto de la caja tras su nombre diría dos veces un texto corto.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool CajaConSuTextoEnElNombre = false;
#else
constexpr bool CajaConSuTextoEnElNombre = true;
#endif

void CajaTrasCaja::Mostrada(QMessageBox& caja) const {
    QWidget* ventana = caja.parentWidget();
    Anunciador* aviso = ventana ? ventana->findChild<Anunciador*>() : nullptr;
    const QString antes = aviso ? aviso->TomarPendiente() : QString();
    // "La máquina dice: Te dí", "La máquina te habla: y encima lo hundiste".
    const QString titulo = caja.windowTitle();
    const QString entre = titulo.endsWith(':') ? QStringLiteral(" ") : QStringLiteral(": ");
    const QString completa = titulo + entre + caja.text();
    const QString delante = antes.isEmpty() ? QString() : antes + QStringLiteral(". ");
    // "Mi tiro es: 6,3. La máquina dice: Te dí".
    const QString nombre = delante + (CajaConSuTextoEnElNombre ? completa : titulo);
    caja.setAccessibleName(nombre);

    const QList<QAbstractButton*> botones = caja.buttons();
    if (botones.size() != 1) {
        return;
    }
    botones.front()->setAccessibleDescription(recienCerrada_ ? delante + completa : QString());
}

} // namespace zefrona::ui::lector
