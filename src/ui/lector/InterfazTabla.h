#pragma once

class QAccessibleInterface;
class QWidget;

namespace zefrona::ui::lector {

class TablaDeCeldas;

// Lo que los lectores de pantalla reciben de una rejilla: una tabla de 10 × 10 con el nombre de
// la rejilla, sus celdas como hijas, fila por fila, y las cifras de la ventana como cabeceras.
QAccessibleInterface* InterfazDeTabla(TablaDeCeldas& tabla);

// El área que guarda las celdas: sus hijos accesibles son los suyos salvo las celdas, que pasan
// a sus tablas. Nulo si el control no guarda ninguna tabla.
QAccessibleInterface* InterfazConTablas(QWidget& area);

} // namespace zefrona::ui::lector
