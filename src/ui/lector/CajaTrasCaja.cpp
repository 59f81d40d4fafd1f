#include "CajaTrasCaja.h"

#include "Anunciador.h"
#include "ConTextoFijo.h"
#include "PalabrasEnElBoton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

namespace zefrona::ui::lector {

namespace {

// Con Qt 6.8 o más (y los lectores de su tiempo) la línea braille muestra solo el control con el
// foco, sin la ventana que lo tiene, y no hay cómo mostrar algo en ella sin que se oiga: las
// palabras de una caja de un solo botón van en el nombre del botón, y la caja se queda sin nombre
// y sin texto, que si no se oirían dos veces.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool CajasConPalabrasEnElBoton = true;
#else
constexpr bool CajasConPalabrasEnElBoton = false;
#endif

bool ConSusPalabrasEnElBoton(const QMessageBox& caja) {
    return CajasConPalabrasEnElBoton && caja.buttons().size() == 1;
}

// Una caja de mensajes para el lector: una alerta cuyo nombre es su título y cuyo texto es el
// de la caja, solo para leer. Los lectores leen el texto de una alerta tras su nombre; sin él,
// Orca 48 busca rótulos de tres palabras o más y calla "Te dí", y una descripción con el texto
// la haría decir dos veces a Orca 43, que la lee además de los rótulos. Si sus palabras van en
// su botón, la caja no tiene nombre ni texto.
class InterfazCaja final : public ConTextoFijo<QMessageBox> {
public:
    explicit InterfazCaja(QMessageBox* caja) : ConTextoFijo(caja, QAccessible::AlertMessage) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override {
        if (tipo == QAccessible::TextInterface && EnSuBoton()) {
            return nullptr;
        }
        return ConTextoFijo::interface_cast(tipo);
    }

    // Sin nombre propio Qt le daría el título de la ventana.
    QString text(QAccessible::Text que) const override {
        if ((que == QAccessible::Name || que == QAccessible::Value) && EnSuBoton()) {
            return {};
        }
        return ConTextoFijo::text(que);
    }

private:
    bool EnSuBoton() const {
        return ConSusPalabrasEnElBoton(*static_cast<const QMessageBox*>(object()));
    }
};

QAccessibleInterface* InterfazDeCaja(const QString&, QObject* objeto) {
    if (auto* caja = qobject_cast<QMessageBox*>(objeto)) {
        return new InterfazCaja(caja);
    }
    return nullptr;
}

} // namespace

CajaTrasCaja::CajaTrasCaja(QObject& duenio) : QObject(&duenio) {
    static const bool instalada = [] {
        QAccessible::installFactory(InterfazDeCaja);
        return true;
    }();
    (void)instalada;
    InstalarInterfazDeCuadros();
    qApp->installEventFilter(this);
}

bool CajaTrasCaja::eventFilter(QObject* objeto, QEvent* evento) {
    const QEvent::Type tipo = evento->type();
    if (tipo != QEvent::Show && tipo != QEvent::Hide) {
        return false;
    }
    auto* caja = qobject_cast<QMessageBox*>(objeto);
    if (!caja) {
        return false;
    }
    if (tipo == QEvent::Show) {
        Mostrada(*caja);
    } else if (!recienCerrada_) {
        // Una caja que se abra antes de que vuelva el bucle de eventos sigue a esta.
        recienCerrada_ = true;
        QTimer::singleShot(0, this, [this] { recienCerrada_ = false; });
    }
    return false;
}

// Con Qt 6.4 (y Orca 43) la línea braille muestra la caja junto al botón con el foco, y un
// lector que lee el texto de la caja tras su nombre no lee aparte un rótulo que ya está en él.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
constexpr bool CajaConSuTextoEnElNombre = false;
#else
constexpr bool CajaConSuTextoEnElNombre = true;
#endif

void CajaTrasCaja::Mostrada(QMessageBox& caja) const {
    QWidget* ventana = caja.parentWidget();
    Anunciador* aviso = ventana ? ventana->findChild<Anunciador*>() : nullptr;
    const QString antes = aviso ? aviso->TomarPendiente() : QString();
    // "La máquina dice: Te dí", "La máquina te habla: y encima lo hundiste".
    const QString titulo = caja.windowTitle();
    const QString entre = titulo.endsWith(':') ? QStringLiteral(" ") : QStringLiteral(": ");
    const QString completa = titulo + entre + caja.text();
    const QString delante = antes.isEmpty() ? QString() : antes + QStringLiteral(". ");
    const QList<QAbstractButton*> botones = caja.buttons();

    if (ConSusPalabrasEnElBoton(caja)) {
        QAbstractButton& boton = *botones.front();
        // "Mi tiro es: 2,3. La máquina dice: Te dí. Aceptar": el lector lo dice y lo muestra al
        // llegar el foco al botón, también si toma la caja por la ventana de antes.
        QList<QLabel*> rotulos;
        if (auto* rotulo = caja.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            rotulos << rotulo;
        }
        NombrarConPalabras(boton, delante + completa, rotulos);
        boton.setAccessibleDescription(QString());
        return;
    }

    // "Mi tiro es: 6,3. La máquina dice: Te dí".
    const QString nombre = delante + (CajaConSuTextoEnElNombre ? completa : titulo);
    caja.setAccessibleName(nombre);
    if (botones.size() != 1) {
        return;
    }
    botones.front()->setAccessibleDescription(recienCerrada_ ? delante + completa : QString());
}

} // namespace zefrona::ui::lector
