#include "Anunciador.h"

#include <QAccessible>
#include <QMetaObject>
#include <QtGlobal>
#include <utility>

namespace zefrona::ui::lector {

Anunciador::Anunciador(QWidget& padre) : QWidget(&padre), texto_(new QLabel(this)) {
    setObjectName(QStringLiteral("anunciador"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Sin tamaño: se muestra para el lector, no para los ojos.
    setGeometry(0, 0, 0, 0);
    texto_->setTextFormat(Qt::PlainText);
    texto_->setGeometry(0, 0, 0, 0);
    hide();
}

void Anunciador::Decir(const QString& frase) {
    if (frase.isEmpty()) {
        return;
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Escondido hasta que se diga: si una caja se la lleva, el aviso no aparece.
    hide();
#endif
    texto_->setText(frase);
    if (pendientes_.isEmpty()) {
        QMetaObject::invokeMethod(this, &Anunciador::Anunciar, Qt::QueuedConnection);
    }
    pendientes_ << frase;
}

QString Anunciador::TomarPendiente() {
    return std::exchange(pendientes_, {}).join(QStringLiteral(". "));
}

QString Anunciador::Texto() const {
    return texto_->text();
}

void Anunciador::Anunciar() {
    for (const QString& frase : std::exchange(pendientes_, {})) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        QAccessibleAnnouncementEvent anuncio(this, frase);
        QAccessible::updateAccessibility(&anuncio);
#else
        hide();
        texto_->setText(frase);
        show();
#endif
    }
}

} // namespace zefrona::ui::lector
