#include "InterfazCelda.h"

#include "Anunciador.h"
#include "Celda.h"

#include <QAccessibleWidget>

namespace zefrona::ui::ventana {

namespace {

// El texto de la celda, solo para leer: sin cursor ni selección.
class InterfazCelda final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit InterfazCelda(Celda* celda) : QAccessibleWidget(celda, QAccessible::Button) {
        addControllingSignal(QStringLiteral("pulsado()"));
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString text(QAccessible::Text que) const override {
        if (que == QAccessible::Value) {
            return Texto();
        }
        return QAccessibleWidget::text(que);
    }

    QString text(int desde, int hasta) const override { return Texto().mid(desde, hasta - desde); }
    int characterCount() const override { return static_cast<int>(Texto().size()); }
    void selection(int, int* desde, int* hasta) const override { *desde = *hasta = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* desde, int* hasta) const override {
        *desde = 0;
        *hasta = characterCount();
        return {};
    }

private:
    QString Texto() const { return static_cast<const Celda*>(object())->text(); }
};

} // namespace

QAccessibleInterface* InterfazAccesible(const QString&, QObject* objeto) {
    if (auto* celda = qobject_cast<Celda*>(objeto)) {
        return new InterfazCelda(celda);
    }
    if (auto* anunciador = qobject_cast<Anunciador*>(objeto)) {
        return new QAccessibleWidget(anunciador, QAccessible::Notification);
    }
    return nullptr;
}

} // namespace zefrona::ui::ventana
