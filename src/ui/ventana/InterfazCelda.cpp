/*
 * Tells assistive technology what each widget is, through one factory that picks an interface by
 * the object's real type. A cell gets a button that also exposes its text and, when it belongs to
 * a table, its row, column and headers. The cell interface stores nothing of its own: text is read
 * from the widget and position is asked of the table on every query, so answers follow the current
 * state.
 */
#include "InterfazCelda.h"

#include "Anunciador.h"
#include "Celda.h"
#include "InterfazTabla.h"
#include "TablaDeCeldas.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace zefrona::ui::ventana {

namespace {

// El texto de la celda, solo para leer: sin cursor ni selección. Su lugar en la tabla, con las
// cifras de su fila y su columna como cabeceras.
class InterfazCelda final : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleTableCellInterface {
public:
    explicit InterfazCelda(Celda* celda) : QAccessibleWidget(celda, QAccessible::Button) {
        // Qt checks this signature by name only at run time, so renaming the signal in the widget
        // means changing the string too.
        addControllingSignal(QStringLiteral("pulsado()"));
    }

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        // The position methods below use Tabla() without checking it. Offering the table interface
        // only when a table exists is what keeps callers away from them otherwise.
        if (tipo == QAccessible::TableCellInterface && Tabla()) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(tipo);
    }

    // Reports the table as parent instead of the parent widget, so that climbing from a cell
    // reaches the same object that table() returns.
    QAccessibleInterface* parent() const override {
        if (TablaDeCeldas* tabla = Tabla()) {
            return QAccessible::queryAccessibleInterface(tabla);
        }
        return QAccessibleWidget::parent();
    }

    QString text(QAccessible::Text que) const override {
        // Only the value is the visible text; the other kinds, the name among them, come from the
        // base class.
        if (que == QAccessible::Value) {
            return Texto();
        }
        return QAccessibleWidget::text(que);
    }

    // El texto.
    QString text(int desde, int hasta) const override { return Texto().mid(desde, hasta - desde); }
    int characterCount() const override { return static_cast<int>(Texto().size()); }
    // Equal offsets mean an empty selection, in line with the count of zero below.
    void selection(int, int* desde, int* hasta) const override { *desde = *hasta = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    // -1 means that no character lies at the point, which matches the empty rectangle given for
    // every character.
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is a single run without attributes: for " 3" the run goes from 0 to 2.
    QString attributes(int, int* desde, int* hasta) const override {
        *desde = 0;
        *hasta = characterCount();
        return {};
    }

    // El lugar en la tabla.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override {
        return {QAccessible::queryAccessibleInterface(Tabla()->CabeceraDeColumna(columnIndex()))};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override {
        return {QAccessible::queryAccessibleInterface(Tabla()->CabeceraDeFila(rowIndex()))};
    }
    // Index 37 gives column 7 here and row 3 below; the header methods use these same numbers to
    // find their labels.
    int columnIndex() const override { return ColumnaDe(Indice()); }
    int rowIndex() const override { return FilaDe(Indice()); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // The cast holds because the constructor accepts nothing but a Celda.
    QString Texto() const { return static_cast<const Celda*>(object())->text(); }
    TablaDeCeldas* Tabla() const { return TablaDeCeldas::De(*widget()); }
    int Indice() const { return Tabla()->IndiceDe(*widget()); }
};

} // namespace

QAccessibleInterface* InterfazAccesible(const QString&, QObject* objeto) {
    if (auto* celda = qobject_cast<Celda*>(objeto)) {
        return new InterfazCelda(celda);
    }
    if (auto* tabla = qobject_cast<TablaDeCeldas*>(objeto)) {
        return InterfazDeTabla(*tabla);
    }
    if (auto* anunciador = qobject_cast<Anunciador*>(objeto)) {
        return new QAccessibleWidget(anunciador, QAccessible::Notification);
    }
    // This test has to stay last: cells, tables and the announcer are widgets too and would be
    // caught here. A null object fails every test and ends in nullptr, which leaves the choice to
    // Qt.
    if (objeto && objeto->isWidgetType()) {
        return InterfazConTablas(*static_cast<QWidget*>(objeto));
    }
    return nullptr;
}

} // namespace zefrona::ui::ventana
