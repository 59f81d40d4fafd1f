#include "Module1.h"

#include "frmSplash.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace zefrona::app {

namespace {

// Avisa una vez, cuando la ventana ya terminó de pintarse por primera vez: el aviso llega por
// la cola de eventos, detrás de la pintura.
class TrasLaPrimeraPintura final : public QObject {
public:
    TrasLaPrimeraPintura(QWidget& ventana, std::function<void()> aviso)
        : ventana_(ventana), aviso_(std::move(aviso)) {
        ventana_.installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == &ventana_ && evento->type() == QEvent::Paint) {
            ventana_.removeEventFilter(this);
            // Con la ventana como contexto: si se cierra antes, el aviso no llega.
            QTimer::singleShot(0, &ventana_, aviso_);
        }
        return false;
    }

private:
    QWidget& ventana_;
    std::function<void()> aviso_;
};

} // namespace

void Main(const VentanaDelJuego& juego) {
    bool preparada = false;
    const auto preparar = [&] {
        if (!preparada) {
            preparada = true;
            if (juego.preparar) {
                juego.preparar();
            }
        }
    };
    frmSplash presentacion([&] {
        // Un tic antes de la primera pintura (una máquina muy lenta) prepara aquí.
        preparar();
        if (juego.abrir) {
            juego.abrir();
        }
    });
    // Construir el juego antes de que la presentación se vea la haría aparecer más tarde.
    const TrasLaPrimeraPintura alVerse(presentacion, preparar);
    presentacion.exec();
}

bool HayVentanaAbierta() {
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    return std::any_of(ventanas.begin(), ventanas.end(),
                       [](const QWidget* ventana) { return ventana->isVisible(); });
}

} // namespace zefrona::app
