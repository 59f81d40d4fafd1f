#include "PalabrasEnElBoton.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zefrona::ui::lector {

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// Marca el cuadro cuyas palabras están en su botón.
constexpr char SinNombre[] = "zefrona_palabrasEnElBoton";

// Un cuadro como Qt lo da a los lectores, sin nombre mientras sus palabras están en su botón.
class InterfazCuadro final : public QAccessibleWidget {
public:
    explicit InterfazCuadro(QWidget* cuadro) : QAccessibleWidget(cuadro, QAccessible::Dialog) {}

    QString text(QAccessible::Text que) const override {
        if (que == QAccessible::Name && object()->property(SinNombre).toBool()) {
            return {};
        }
        return QAccessibleWidget::text(que);
    }
};

QAccessibleInterface* InterfazDeCuadro(const QString&, QObject* objeto) {
    auto* cuadro = qobject_cast<QDialog*>(objeto);
    if (cuadro && !qobject_cast<QMessageBox*>(objeto) && cuadro->isWindow()) {
        return new InterfazCuadro(cuadro);
    }
    return nullptr;
}

// Devuelve el cuadro a como era cuando el foco pasa del botón a otro control del cuadro.
class DeVueltaAlSalir final : public QObject {
public:
    DeVueltaAlSalir(QWidget& cuadro, const QList<QLabel*>& rotulos, QAbstractButton& boton)
        : QObject(&boton), cuadro_(&cuadro), boton_(boton) {
        for (QLabel* rotulo : rotulos) {
            rotulos_ << rotulo;
        }
        boton.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() != QEvent::FocusOut) {
            return false;
        }
        // Otra ventana que pasa adelante no saca el foco del cuadro.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon == Qt::ActiveWindowFocusReason || razon == Qt::PopupFocusReason) {
            return false;
        }
        boton_.setAccessibleName(QString());
        for (const QPointer<QLabel>& rotulo : rotulos_) {
            if (rotulo) {
                rotulo->setBuddy(nullptr);
            }
        }
        if (cuadro_) {
            cuadro_->setProperty(SinNombre, false);
            QAccessibleEvent nombre(cuadro_.data(), QAccessible::NameChanged);
            QAccessible::updateAccessibility(&nombre);
        }
        deleteLater();
        boton_.removeEventFilter(this);
        return false;
    }

private:
    QPointer<QWidget> cuadro_;
    QList<QPointer<QLabel>> rotulos_;
    QAbstractButton& boton_;
};

#endif

// Las palabras con su punto: tras él viene el nombre del botón, y el lector hace la pausa que
// hacía entre el cuadro y el botón.
QString ConPunto(const QString& palabras) {
    static const QRegularExpression fin(QStringLiteral("[.!?]$"));
    return fin.match(palabras).hasMatch() ? palabras : palabras + QLatin1Char('.');
}

// El nombre de siempre del botón, el que Qt le da sin nombre propio: su texto sin el & del atajo.
QString NombreDelBoton(QAbstractButton& boton) {
    boton.setAccessibleName(QString());
    QAccessibleInterface* interfaz = QAccessible::queryAccessibleInterface(&boton);
    return interfaz ? interfaz->text(QAccessible::Name) : boton.text();
}

} // namespace

void NombrarConPalabras(QAbstractButton& boton, const QString& palabras,
                        const QList<QLabel*>& rotulos) {
    boton.setAccessibleName(ConPunto(palabras) + QLatin1Char(' ') + NombreDelBoton(boton));
    for (QLabel* rotulo : rotulos) {
        rotulo->setBuddy(&boton);
    }
}

void InstalarInterfazDeCuadros() {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    static const bool instalada = [] {
        QAccessible::installFactory(InterfazDeCuadro);
        return true;
    }();
    (void)instalada;
#endif
}

void PalabrasEnElBoton(QWidget& cuadro, const QList<QLabel*>& rotulos, QAbstractButton& boton) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    InstalarInterfazDeCuadros();
    QStringList palabras{cuadro.windowTitle()};
    for (QLabel* rotulo : rotulos) {
        palabras << rotulo->text();
    }
    cuadro.setProperty(SinNombre, true);
    NombrarConPalabras(boton, palabras.join(QStringLiteral(". ")), rotulos);
    new DeVueltaAlSalir(cuadro, rotulos, boton);
#else
    (void)cuadro;
    (void)rotulos;
    (void)boton;
#endif
}

} // namespace zefrona::ui::lector
