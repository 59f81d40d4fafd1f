#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QRect>
#include <QString>

namespace zefrona::ui::lector {

// Lo que un lector de pantalla lee de un control que muestra un texto y nada más: el texto tal
// cual se ve, como valor y como texto, sin cursor ni selección. Lo comparten las celdas y las
// cajas del juego; el control es cualquiera con text().
template <typename Control>
class ConTextoFijo : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    ConTextoFijo(Control* control, QAccessible::Role papel) : QAccessibleWidget(control, papel) {}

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

protected:
    QString Texto() const { return static_cast<const Control*>(object())->text(); }
};

} // namespace zefrona::ui::lector
