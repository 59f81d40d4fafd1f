#pragma once

#include "game/Controles.h"

class QCheckBox;

namespace zefrona::ui::ventana {

// Las casillas de verificación de la ventana, leídas en el momento en que las reglas preguntan.
class ControlesQt final : public Controles {
public:
    ControlesQt(const QCheckBox& check1, const QCheckBox& check2, const QCheckBox& dificultad)
        : check1_(check1), check2_(check2), dificultad_(dificultad) {}

    bool Horizontal() const override;
    bool VerTamano() const override;
    bool DificultadAlta() const override;

private:
    const QCheckBox& check1_;
    const QCheckBox& check2_;
    const QCheckBox& dificultad_;
};

} // namespace zefrona::ui::ventana
