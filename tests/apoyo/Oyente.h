#pragma once

// Lo que un lector de pantalla recibe de la aplicación, evento por evento de accesibilidad: los
// anuncios de cada objeto, contados uno por uno, los cambios de nombre y los eventos de texto de
// objetos que no tienen texto que leer. Un anuncio es, con Qt 6.8 o más, el anuncio de Qt con su
// frase; antes, el objeto que vuelve a aparecer, con lo que se lee de él en ese momento
// (LeidoDelAviso).
//
// Qt no manda ningún evento mientras no crea que un lector escucha, y solo la plataforma puede
// decírselo: el oyente se lo dice por la interfaz interna de Qt, como hacen sus propias pruebas.
// Quien lo use enlaza Qt6::GuiPrivate.
#include "LeidoDelAviso.h"

#include <QAccessible>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QtGlobal>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <type_traits>
#include <utility>

namespace zefrona::prueba {

class Oyente {
public:
    Oyente() {
        actual_ = this;
        if (QPlatformAccessibility* plataforma =
                QGuiApplicationPrivate::platformIntegration()->accessibility()) {
            plataforma->setActive(true);
        }
        anterior_ = QAccessible::installUpdateHandler(&Oyente::Recibir);
    }
    ~Oyente() {
        QAccessible::installUpdateHandler(anterior_);
        actual_ = nullptr;
    }
    Oyente(const Oyente&) = delete;
    Oyente& operator=(const Oyente&) = delete;

    // Los anuncios del objeto oídos hasta ahora, en orden, y los olvida.
    QStringList Tomar(const QObject* objeto) {
        QStringList oidos;
        for (auto it = anuncios_.begin(); it != anuncios_.end();) {
            if (it->first == objeto) {
                oidos << it->second;
                it = anuncios_.erase(it);
            } else {
                ++it;
            }
        }
        return oidos;
    }

    // Las clases de los objetos sin texto de los que llegó un evento de texto.
    QStringList sinTexto;

    // Los objetos cuyo nombre cambió, con cuántos avisos de cambio de nombre llegaron de cada uno.
    QHash<const QObject*, int> nombresCambiados;

private:
    static void Recibir(QAccessibleEvent* evento) {
        if (actual_ != nullptr) {
            actual_->Anotar(*evento);
        }
    }

    void Anotar(QAccessibleEvent& evento) {
        QAccessibleInterface* interfaz = evento.accessibleInterface();
        switch (evento.type()) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        case QAccessible::Announcement:
            anuncios_ << qMakePair(evento.object(),
                                   static_cast<QAccessibleAnnouncementEvent&>(evento).message());
            break;
#else
        case QAccessible::ObjectShow:
            anuncios_ << qMakePair(evento.object(), LeidoDelAviso(interfaz));
            break;
#endif
        case QAccessible::NameChanged:
            ++nombresCambiados[evento.object()];
            break;
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
            if (interfaz == nullptr || interfaz->textInterface() == nullptr) {
                sinTexto << QString::fromLatin1(evento.object()->metaObject()->className());
            }
            break;
        default:
            break;
        }
    }

    static inline Oyente* actual_ = nullptr;
    QAccessible::UpdateHandler anterior_ = nullptr;
    QList<QPair<const QObject*, QString>> anuncios_;
};

} // namespace zefrona::prueba
