#include "InterfazTabla.h"

#include "TablaDeCeldas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <algorithm>

namespace zefrona::ui::lector {

namespace {

class InterfazTablaDeCeldas final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit InterfazTablaDeCeldas(TablaDeCeldas& tabla)
        : QAccessibleWidget(&tabla, QAccessible::Table) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(tipo);
    }

    QString text(QAccessible::Text que) const override {
        if (que == QAccessible::Name) {
            return QString::fromStdString(NombreParaLectores(Tabla().Lado()));
        }
        return QAccessibleWidget::text(que);
    }

    int childCount() const override { return CeldasPorRejilla; }

    QAccessibleInterface* child(int indice) const override {
        if (indice < 0 || indice >= CeldasPorRejilla) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(Tabla().Celdas()[indice]);
    }

    int indexOfChild(const QAccessibleInterface* hijo) const override {
        const auto* celda = hijo ? qobject_cast<const QWidget*>(hijo->object()) : nullptr;
        return celda ? Tabla().IndiceDe(*celda) : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override {
        for (QLabel* celda : Tabla().Celdas()) {
            if (QRect(celda->mapToGlobal(QPoint(0, 0)), celda->size()).contains(x, y)) {
                return QAccessible::queryAccessibleInterface(celda);
            }
        }
        return nullptr;
    }

    // La tabla.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int fila, int columna) const override {
        return EnRejilla(fila, columna) ? child(NumeroDeCelda(fila, columna)) : nullptr;
    }
    int rowCount() const override { return LadoRejilla; }
    int columnCount() const override { return LadoRejilla; }
    // Los números de fila y columna vienen del lector: uno fuera de la rejilla no tiene cabecera.
    QString rowDescription(int fila) const override {
        return EnRejilla(fila, 0) ? Tabla().CabeceraDeFila(fila)->text() : QString();
    }
    QString columnDescription(int columna) const override {
        return EnRejilla(0, columna) ? Tabla().CabeceraDeColumna(columna)->text() : QString();
    }

    // Nada se selecciona: el cursor es el foco.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    const TablaDeCeldas& Tabla() const { return *static_cast<const TablaDeCeldas*>(object()); }
};

// Los controles hijos del área en su orden, sin las celdas de las tablas. Las tablas se buscan
// una vez: un lector que recorre el árbol pide cada hijo por su índice, y buscarlas de nuevo
// por cada uno de los trescientos hijos hacía de cada recorrido millones de comparaciones.
QList<QWidget*> HijosSinCeldas(const QWidget& area) {
    const QList<TablaDeCeldas*> tablas =
        area.findChildren<TablaDeCeldas*>(Qt::FindDirectChildrenOnly);
    const auto enUnaTabla = [&tablas](const QWidget& control) {
        return std::any_of(tablas.begin(), tablas.end(), [&control](const TablaDeCeldas* tabla) {
            return tabla->IndiceDe(control) >= 0;
        });
    };
    QList<QWidget*> hijos;
    for (QObject* objeto : area.children()) {
        auto* control = qobject_cast<QWidget*>(objeto);
        if (control && !control->isWindow() && !enUnaTabla(*control)) {
            hijos << control;
        }
    }
    return hijos;
}

class InterfazAreaConTablas final : public QAccessibleWidget {
public:
    explicit InterfazAreaConTablas(QWidget& area) : QAccessibleWidget(&area) {}

    int childCount() const override { return static_cast<int>(Hijos().size()); }

    QAccessibleInterface* child(int indice) const override {
        const QList<QWidget*>& hijos = Hijos();
        if (indice < 0 || indice >= hijos.size()) {
            return nullptr;
        }
        return QAccessible::queryAccessibleInterface(hijos[indice]);
    }

    int indexOfChild(const QAccessibleInterface* hijo) const override {
        auto* control = hijo ? qobject_cast<QWidget*>(hijo->object()) : nullptr;
        return control ? static_cast<int>(Hijos().indexOf(control)) : -1;
    }

private:
    // Un lector recorre los hijos uno por uno por su índice: la lista se arma de nuevo solo si
    // los hijos del área cambiaron desde la última vez.
    const QList<QWidget*>& Hijos() const {
        if (widget()->children() != de_) {
            de_ = widget()->children();
            hijos_ = HijosSinCeldas(*widget());
        }
        return hijos_;
    }

    mutable QObjectList de_;
    mutable QList<QWidget*> hijos_;
};

} // namespace

QAccessibleInterface* InterfazDeTabla(TablaDeCeldas& tabla) {
    return new InterfazTablaDeCeldas(tabla);
}

QAccessibleInterface* InterfazConTablas(QWidget& area) {
    if (!area.findChild<TablaDeCeldas*>(QString(), Qt::FindDirectChildrenOnly)) {
        return nullptr;
    }
    return new InterfazAreaConTablas(area);
}

} // namespace zefrona::ui::lector
