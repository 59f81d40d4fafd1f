#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace zefrona::ui::ventana {

// Lo que un lector de pantalla recibe de una celda y del anunciador. La celda es un botón (se
// pulsa con la barra espaciadora) cuyo nombre es su frase en palabras y cuyo texto es el de la
// celda tal cual se ve (" 3", "X", "."). Los rótulos pierden su descripción en los lectores, por
// eso la frase va en el nombre.
QAccessibleInterface* InterfazAccesible(const QString& clase, QObject* objeto);

} // namespace zefrona::ui::ventana
