#include "Module1.h"

#include "frmSplash.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>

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
            // Con este vigía como contexto: si la presentación se cerró antes, el aviso no llega.
            QTimer::singleShot(0, this, aviso_);
        }
        return false;
    }

private:
    QWidget& ventana_;
    std::function<void()> aviso_;
};

QWidget* VentanaAbierta() {
    const QWidgetList ventanas = QApplication::topLevelWidgets();
    const auto abierta = std::find_if(ventanas.begin(), ventanas.end(),
                                      [](const QWidget* ventana) { return ventana->isVisible(); });
    return abierta == ventanas.end() ? nullptr : *abierta;
}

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
    auto presentacion = std::make_unique<frmSplash>([&] {
        // Un tic antes de la primera pintura (una máquina muy lenta) prepara aquí.
        preparar();
        if (juego.abrir) {
            juego.abrir();
        }
    });
    {
        // Construir el juego antes de que la presentación se vea la haría aparecer más tarde.
        const TrasLaPrimeraPintura alVerse(*presentacion, preparar);
        presentacion->exec();
    }
    // Cerrada, la presentación sigue viva y escondida mientras viva la ventana que abrió: un
    // lector de pantalla pregunta por ella todavía un rato después de que se cierra, y por un
    // objeto que ya no existe Qt avisa en la salida de errores.
    if (QWidget* abierta = VentanaAbierta()) {
        QObject::connect(abierta, &QObject::destroyed,
                         [cerrada = presentacion.release()] { delete cerrada; });
    }
}

bool HayVentanaAbierta() {
    return VentanaAbierta() != nullptr;
}

} // namespace zefrona::app
