#pragma once

#include "game/CajaMensajes.h"

class QWidget;

namespace zefrona::ui {

// Las cajas de mensajes del juego en QMessageBox: modales, con su texto, su título, un solo
// botón Aceptar y el icono de su código. Escape y el botón de cierre equivalen a Aceptar.
class CajaQt final : public CajaMensajes {
public:
    explicit CajaQt(QWidget* padre) : padre_(padre) {}

    void Mostrar(const Aviso& aviso) override;

private:
    QWidget* padre_;
};

} // namespace zefrona::ui
