#pragma once

#include "game/CajaMensajes.h"

#include <QMessageBox>
#include <QPointer>
#include <cstddef>
#include <deque>

class QWidget;

namespace zefrona::ui {

// Las cajas de mensajes del juego en QMessageBox: modales, con su texto, su título, un solo
// botón Aceptar y el icono de su código. Escape y el botón de cierre equivalen a Aceptar.
class CajaQt final : public CajaMensajes {
public:
    explicit CajaQt(QWidget* padre) : padre_(padre) {}
    ~CajaQt() override;
    CajaQt(const CajaQt&) = delete;
    CajaQt& operator=(const CajaQt&) = delete;

    void Mostrar(const Aviso& aviso) override;

    // Cuántas cajas cerradas siguen vivas, escondidas: un lector de pantalla pregunta por una
    // caja todavía un rato después de que se cierra (los avisos de su cierre le llegan cuando ya
    // se cerró), y por un objeto que ya no existe Qt avisa en la salida de errores y el lector
    // no sabe qué decir. Cuando se cierran tantas otras, el lector ya terminó con ella.
    static constexpr std::size_t CerradasVivas = 8;

private:
    QWidget* padre_;
    std::deque<QPointer<QMessageBox>> cerradas_;
};

} // namespace zefrona::ui
