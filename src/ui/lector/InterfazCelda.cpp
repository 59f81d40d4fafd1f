#include "InterfazCelda.h"

#include "Anunciador.h"
#include "ConTextoFijo.h"
#include "EnLaPantalla.h"
#include "InterfazTabla.h"
#include "TablaDeCeldas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <QObject>
#include <QString>

namespace zefrona::ui::lector {

namespace {

// El texto de la celda, solo para leer: sin cursor ni selección. Su lugar en la tabla, con las
// cifras de su fila y su columna como cabeceras. Se pulsa con la señal de la celda.
class InterfazCelda final : public ConTextoFijo<QLabel>, public QAccessibleTableCellInterface {
public:
    explicit InterfazCelda(QLabel* celda) : ConTextoFijo(celda, QAccessible::Button) {
        addControllingSignal(QStringLiteral("pulsado()"));
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TableCellInterface && Tabla()) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return ConTextoFijo::interface_cast(tipo);
    }

    QAccessibleInterface* parent() const override {
        if (TablaDeCeldas* tabla = Tabla()) {
            return QAccessible::queryAccessibleInterface(tabla);
        }
        return QAccessibleWidget::parent();
    }

    // El lugar en la pantalla, el que mira una lupa al llegar el foco.
    QRect rect() const override {
        const QRect propio = ConTextoFijo::rect();
        return LugarEnPixelesPropios() ? EnLaPantalla(propio, *widget()) : propio;
    }

    // El lugar en la tabla.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {QAccessible::queryAccessibleInterface(Tabla()->CabeceraDeColumna(columnIndex()))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return {QAccessible::queryAccessibleInterface(Tabla()->CabeceraDeFila(rowIndex()))};
    }
    int columnIndex() const override { return ColumnaDe(Indice()); }
    int rowIndex() const override { return FilaDe(Indice()); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    TablaDeCeldas* Tabla() const { return TablaDeCeldas::De(*widget()); }
    int Indice() const { return Tabla()->IndiceDe(*widget()); }
};

} // namespace

QAccessibleInterface* InterfazAccesible(const QString&, QObject* objeto) {
    // Una celda es un rótulo de una rejilla que una tabla tiene.
    if (auto* celda = qobject_cast<QLabel*>(objeto); celda && TablaDeCeldas::De(*celda)) {
        return new InterfazCelda(celda);
    }
    if (auto* tabla = qobject_cast<TablaDeCeldas*>(objeto)) {
        return InterfazDeTabla(*tabla);
    }
    if (auto* anunciador = qobject_cast<Anunciador*>(objeto)) {
        return new QAccessibleWidget(anunciador, QAccessible::Notification);
    }
    if (objeto && objeto->isWidgetType()) {
        return InterfazConTablas(*static_cast<QWidget*>(objeto));
    }
    return nullptr;
}

} // namespace zefrona::ui::lector
