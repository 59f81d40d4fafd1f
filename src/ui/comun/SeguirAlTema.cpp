#include "SeguirAlTema.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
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
        static QPointer<Vigia> vigia;
        if (!vigia) {
            vigia = new Vigia(*QCoreApplication::instance());
        }
        vigia->seguidores_.emplace_back(&seguidor);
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
    explicit Vigia(QCoreApplication& aplicacion) : QObject(&aplicacion) {
        aplicacion.installEventFilter(this);
    }

    std::vector<QPointer<Seguidor>> seguidores_;
};

} // namespace

void SeguirAlTema(QWidget& control, std::function<void(QWidget&)> poner) {
    poner(control);
    Vigia::Vigilar(*new Seguidor(control, std::move(poner)));
}

} // namespace zefrona::ui
