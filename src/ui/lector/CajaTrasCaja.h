#pragma once

#include <QObject>

class QMessageBox;

namespace zefrona::ui::lector {

// Mirando todas las cajas de mensajes del programa, las deja listas para el lector de pantalla
// al abrirse:
// - es una alerta con su texto como texto para leer: hay lectores que no leen un rótulo de menos
//   de tres palabras dentro de una caja ("Te dí");
// - con Qt 6.4 su nombre es su título seguido de su texto: en la línea braille Orca 43 muestra
//   de la caja solo su nombre y su papel, junto al botón con el foco, y no lee aparte un rótulo
//   que ya está en el nombre, así que de viva voz se oye lo mismo. Con Qt 6.8 su nombre es su
//   título: Orca 48 no la muestra junto al botón y diría dos veces un texto corto;
// - lo que el aviso de la ventana aún no dijo (Anunciador) va delante de su título: el lector
//   lee la caja primero y el aviso después, aunque el aviso haya sido antes;
// - si se abre con la tecla que cerró la anterior aún apretada, Orca la toma por la misma
//   ventana y lee solo el botón que recibe el foco: el título y el texto van entonces en la
//   descripción del botón, que Orca lee tras él.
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
