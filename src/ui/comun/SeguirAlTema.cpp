#include "SeguirAlTema.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace zefrona::ui {

namespace {

// Quien vuelve a poner los colores de un control; vive y muere con él.
class Seguidor final : public QObject {
public:
    Seguidor(QWidget& control, std::function<void(QWidget&)> poner)
        : QObject(&control), control_(control), poner_(std::move(poner)) {}

    void Poner() { poner_(control_); }

private:
    QWidget& control_;
    std::function<void(QWidget&)> poner_;
};

// Qt le avisa a un control que el tema cambió solo si su paleta cambia, y no cambia cuando el
// tema cambia justo los colores que el control ya fija (el fondo y la tinta de un rótulo). A la
// aplicación le avisa siempre: un solo vigía allí pasa el aviso a todos los seguidores.
class Vigia final : public QObject {
public:
    static void Vigilar(Seguidor& seguidor) {
        QPointer<Vigia>& vigia = Unico();
        if (!vigia) {
            vigia = new Vigia(*QCoreApplication::instance());
        }
        vigia->Agregar(seguidor);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == parent() && evento->type() == QEvent::ApplicationPaletteChange) {
            std::erase_if(seguidores_, [](const QPointer<Seguidor>& s) { return s.isNull(); });
            for (const QPointer<Seguidor>& seguidor : std::vector(seguidores_)) {
                if (seguidor) {
                    seguidor->Poner();
                }
            }
        }
        return false;
    }

private:
    // Los seguidores que murieron quedan nulos en la lista y salen todos juntos cuando la lista
    // dobla lo que quedó vivo la última vez: una ventana que se abre y se cierra muchas veces no
    // la hace crecer sin fin, y cerrar una ventana de doscientas celdas no recorre la lista
    // doscientas veces.
    void Agregar(Seguidor& seguidor) {
        if (seguidores_.size() >= 2 * vivos_) {
            std::erase_if(seguidores_, [](const QPointer<Seguidor>& s) { return s.isNull(); });
            vivos_ = std::max<std::size_t>(seguidores_.size(), 64);
        }
        seguidores_.emplace_back(&seguidor);
    }

    static QPointer<Vigia>& Unico() {
        static QPointer<Vigia> vigia;
        return vigia;
    }

    explicit Vigia(QCoreApplication& aplicacion) : QObject(&aplicacion) {
        aplicacion.installEventFilter(this);
    }

    std::vector<QPointer<Seguidor>> seguidores_;
    std::size_t vivos_ = 64;
};

} // namespace

void SeguirAlTema(QWidget& control, std::function<void(QWidget&)> poner) {
    poner(control);
    Vigia::Vigilar(*new Seguidor(control, std::move(poner)));
}

} // namespace zefrona::ui
