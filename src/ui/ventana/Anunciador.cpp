#include "Anunciador.h"

namespace zefrona::ui::ventana {

Anunciador::Anunciador(QWidget& padre) : QWidget(&padre) {
    setObjectName(QStringLiteral("anunciador"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Sin tamaño: se muestra para el lector, no para los ojos.
    setGeometry(0, 0, 0, 0);
    hide();
}

void Anunciador::Decir(const QString& frase) {
    if (frase.isEmpty()) {
        return;
    }
    hide();
    setAccessibleName(frase);
    show();
}

} // namespace zefrona::ui::ventana
