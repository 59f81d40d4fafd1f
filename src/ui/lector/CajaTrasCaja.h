#pragma once

#include <QObject>

class QMessageBox;

namespace zefrona::ui::lector {

// Mirando todas las cajas de mensajes del programa, las deja listas para el lector de pantalla
// al abrirse:
// - con Qt 6.4 es una alerta con su texto como texto para leer (hay lectores que no leen un rótulo
//   de menos de tres palabras dentro de una caja, "Te dí"), y su nombre es su título seguido de
//   su texto: en la línea braille Orca 43 muestra de la caja solo su nombre y su papel, junto al
//   botón con el foco, y no lee aparte un rótulo que ya está en el nombre, así que de viva voz se
//   oye lo mismo;
// - con Qt 6.8, si tiene un solo botón, su título y su texto van en el nombre del botón, delante
//   del suyo ("La máquina dice: Te dí. Aceptar"), y la caja no tiene nombre ni texto: Orca 48
//   muestra en la línea solo el control con el foco, y lo que muestra de él lo dice también. Su
//   rótulo queda ligado al botón, y Orca 48 no lo lee como un texto suelto de la caja;
// - lo que el aviso de la ventana aún no dijo (Anunciador) va delante de su título: el lector
//   lee la caja primero y el aviso después, aunque el aviso haya sido antes;
// - con Qt 6.4, si se abre con la tecla que cerró la anterior aún apretada, Orca la toma por la
//   misma ventana y lee solo el botón que recibe el foco: el título y el texto van entonces en la
//   descripción del botón, que Orca lee tras él. Con Qt 6.8 ya van en el botón.
class CajaTrasCaja final : public QObject {
    Q_OBJECT

public:
    explicit CajaTrasCaja(QObject& duenio);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Mostrada(QMessageBox& caja) const;

    bool recienCerrada_ = false; // una caja se cerró y el bucle de eventos aún no volvió
};

} // namespace zefrona::ui::lector
