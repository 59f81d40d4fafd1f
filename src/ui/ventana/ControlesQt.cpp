/*
 * Forwards each question to a live checkbox held by reference, so the checkboxes must outlive this
 * object.
 */
#include "ControlesQt.h"

#include <QCheckBox>

namespace zefrona::ui::ventana {

bool ControlesQt::Horizontal() const {
    return check1_.isChecked();
}

bool ControlesQt::VerTamano() const {
    return check2_.isChecked();
}

bool ControlesQt::DificultadAlta() const {
    return dificultad_.isChecked();
}

} // namespace zefrona::ui::ventana
