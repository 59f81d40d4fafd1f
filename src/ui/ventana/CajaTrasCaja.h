#pragma once

#include <QObject>

class QMessageBox;

namespace zefrona::ui::ventana {

// Orca lee una caja al activarse su ventana; si la caja se abre con la tecla que cerró la
// anterior aún apretada, la toma por la misma ventana y lee solo el botón que recibe el foco.
// Mirando todas las cajas del programa, esta pieza pone entonces el título y el texto de la
// caja nueva en la descripción de su botón, que Orca lee tras él.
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

} // namespace zefrona::ui::ventana
