#pragma once

#include <QList>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

namespace zefrona::ui::lector {

// Un cuadro que se abre con el foco en un botón y cuyo texto para leer está en unos rótulos. Con
// Qt 6.8 o más (y Orca 48) la línea braille muestra solo el control con el foco, sin el cuadro que
// lo tiene, y lo que muestra de él Orca lo dice también: el título del cuadro y sus rótulos van en
// el nombre del botón, delante del suyo ("Acerca del autor. Muchas gracias... OK"), el cuadro se
// queda sin nombre y los rótulos quedan ligados al botón, que Orca 48 no lee como textos sueltos
// del cuadro. Así se oye lo mismo y en el mismo orden, y la línea lo muestra. Cuando el foco pasa
// a otro control del cuadro, todo vuelve a ser como antes: volver al botón dice solo su nombre, y
// Orca lee el cuadro entero si se vuelve a él. Con Qt 6.4 no hace nada: Orca 43 muestra el cuadro
// junto al botón.
void PalabrasEnElBoton(QWidget& cuadro, const QList<QLabel*>& rotulos, QAbstractButton& boton);

// Lo que Qt da a los lectores de cada cuadro, desde antes de que se abra el primero: Qt lo pide
// en cuanto el cuadro tiene título, y lo guarda mientras el cuadro vive.
void InstalarInterfazDeCuadros();

// Pone las palabras de un cuadro en el nombre de su botón, con su punto y delante del nombre de
// siempre del botón ("La máquina dice: Te dí. Aceptar"), y liga al botón los rótulos que las
// muestran, que el lector ya no lee como textos sueltos del cuadro.
void NombrarConPalabras(QAbstractButton& boton, const QString& palabras,
                        const QList<QLabel*>& rotulos);

} // namespace zefrona::ui::lector
