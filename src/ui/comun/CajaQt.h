#pragma once

#include "game/CajaMensajes.h"

#include <functional>

class QWidget;

namespace zefrona::ui {

// Las cajas de mensajes del juego en QMessageBox: modales, con su texto, su título, un solo
// botón Aceptar y el icono de su código. Escape y el botón de cierre equivalen a Aceptar.
class CajaQt final : public CajaMensajes {
public:
    // antesDeMostrar deja que la ventana se ponga al día antes de que la caja la tape.
    explicit CajaQt(QWidget* padre, std::function<void()> antesDeMostrar = {});

    void Mostrar(const Aviso& aviso) override;

private:
    QWidget* padre_;
    std::function<void()> antesDeMostrar_;
};

} // namespace zefrona::ui
