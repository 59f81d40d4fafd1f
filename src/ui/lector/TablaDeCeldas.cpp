/*
 * Ties the cells of one grid to a widget lying beneath them and leads from a cell back to its
 * table. The constructor indexes the cells in a hash; De then asks the tables beside the cell,
 * through IndiceDe, whether they hold it.
 */
#include "TablaDeCeldas.h"

#include <QLabel>
#include <QList>
#include <QRect>
#include <QString>

namespace zefrona::ui::lector {

TablaDeCeldas::TablaDeCeldas(Flota bando, const CeldasDeRejilla& celdas, const Cifras& columnas,
                             const Cifras& filas, QWidget& cliente)
    : QWidget(&cliente), bando_(bando), celdas_(celdas), columnas_(columnas), filas_(filas) {
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        indices_.insert(celdas_[k], k);
    }
    setObjectName(QString::fromLatin1(bando == Flota::Maquina ? "tablaLabel1" : "tablaLabel2"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // Cubre la rejilla para que los lectores la ubiquen en la pantalla, debajo de sus celdas.
    setGeometry(celdas_.front()->geometry().united(celdas_.back()->geometry()));
    lower();
    show();
}

TablaDeCeldas* TablaDeCeldas::De(const QWidget& celda) {
    const QWidget* cliente = celda.parentWidget();
    if (!cliente) {
        return nullptr;
    }
    // The tables are children of the client area, as the cells are, so a search among direct
    // children is enough.
    for (auto* tabla : cliente->findChildren<TablaDeCeldas*>(Qt::FindDirectChildrenOnly)) {
        if (tabla->IndiceDe(celda) >= 0) {
            return tabla;
        }
    }
    return nullptr;
}

int TablaDeCeldas::IndiceDe(const QWidget& celda) const {
    return indices_.value(&celda, -1);
}

} // namespace zefrona::ui::lector
