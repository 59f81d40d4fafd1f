#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace zefrona::ui::lector {

// Lo que un lector de pantalla recibe de las rejillas y del anunciador. Cada rejilla es una
// tabla (TablaDeCeldas) y cada celda un botón de esa tabla (se pulsa con la barra espaciadora):
// su nombre es lo que muestra en palabras y la coordenada por la que llegó el cursor, y su texto
// el de la celda tal cual se ve (" 3", "X", "."). Un botón y no una celda de tabla: al bajar de
// fila los lectores leen entera la fila de una tabla, diez celdas por tecla. Nada va en su
// descripción ni en su ayuda: Orca las dice también en cada flecha. Su "dónde estoy" lee de un
// botón lo mismo que al llegar, el nombre y el papel: no hay dónde dejarle la rejilla y la otra
// coordenada sin que se oigan en cada flecha.
QAccessibleInterface* InterfazAccesible(const QString& clase, QObject* objeto);

} // namespace zefrona::ui::lector
