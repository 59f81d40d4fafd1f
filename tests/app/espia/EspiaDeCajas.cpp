// Un estilo de Qt que se mete en el programa de verdad, sin tocarlo: Qt lo carga por
// QT_STYLE_OVERRIDE. Con la ventana del juego a la vista abre la ayuda con F1, mira el botón de
// la primera caja y termina el programa: con 0 si dice "Aceptar", con 1 si no, o si en 30 s no
// apareció ninguna caja.
#include "AvisosSinPantalla.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QStylePlugin>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int Plazo = 30000; // ms

// La acción de la tecla dada en alguna ventana a la vista sin caja modal encima.
QAction* AccionDeLaTecla(Qt::Key tecla) {
    if (QApplication::activeModalWidget() != nullptr) {
        return nullptr;
    }
    for (QWidget* ventana : QApplication::topLevelWidgets()) {
        if (!ventana->isVisible()) {
            continue;
        }
        for (QAction* accion : ventana->findChildren<QAction*>()) {
            if (accion->shortcut() == QKeySequence(tecla)) {
                return accion;
            }
        }
    }
    return nullptr;
}

void Terminar(int estado, const QString& motivo) {
    std::printf("%s\n", qPrintable(motivo));
    std::fflush(stdout);
    QCoreApplication::exit(estado);
}

class EspiaDeCajas final : public QProxyStyle {
public:
    EspiaDeCajas() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
        zefrona::prueba::CallarAvisosSinPantalla();
        QObject::connect(&sondeo_, &QTimer::timeout, this, [this] { Sondear(); });
        sondeo_.start(50);
        reloj_.start();
    }

private:
    void Sondear() {
        if (terminado_) {
            return;
        }
        if (auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            caja != nullptr && caja->isVisible()) {
            terminado_ = true;
            Revisar(*caja);
            return;
        }
        if (reloj_.elapsed() > Plazo) {
            terminado_ = true;
            Terminar(1, QStringLiteral("en %1 ms no apareció ninguna caja").arg(Plazo));
            return;
        }
        if (!pedida_) {
            if (QAction* ayuda = AccionDeLaTecla(Qt::Key_F1)) {
                pedida_ = true;
                // Fuera de este tic: la caja abre su propio bucle de eventos.
                QTimer::singleShot(0, ayuda, &QAction::trigger);
            }
        }
    }

    static void Revisar(const QMessageBox& caja) {
        const QList<QAbstractButton*> botones = caja.buttons();
        const QString boton = botones.size() == 1 ? botones.front()->text() : QString();
        const QString linea =
            QStringLiteral("caja \"%1\": botón \"%2\"").arg(caja.windowTitle(), boton);
        Terminar(boton == QStringLiteral("Aceptar") ? 0 : 1, linea);
    }

    QTimer sondeo_;
    QElapsedTimer reloj_;
    bool pedida_ = false;
    bool terminado_ = false;
};

} // namespace

class ComplementoEspia final : public QStylePlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "espia.json")

public:
    QStyle* create(const QString& clave) override {
        return clave.compare(QStringLiteral("espia"), Qt::CaseInsensitive) == 0 ? new EspiaDeCajas
                                                                                : nullptr;
    }
};

#include "EspiaDeCajas.moc"
