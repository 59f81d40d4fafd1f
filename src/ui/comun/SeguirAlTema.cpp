#include "SeguirAlTema.h"

#include <QEvent>
#include <QWidget>

namespace zefrona::ui {

namespace {

class ColoresQueSiguenAlTema final : public QObject {
public:
    ColoresQueSiguenAlTema(QWidget& control, std::function<void(QWidget&)> poner)
        : QObject(&control), poner_(std::move(poner)) {
        control.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::PaletteChange ||
            evento->type() == QEvent::ApplicationPaletteChange) {
            poner_(static_cast<QWidget&>(*objeto));
        }
        return false;
    }

private:
    std::function<void(QWidget&)> poner_;
};

} // namespace

void SeguirAlTema(QWidget& control, std::function<void(QWidget&)> poner) {
    poner(control);
    new ColoresQueSiguenAlTema(control, std::move(poner));
}

} // namespace zefrona::ui
