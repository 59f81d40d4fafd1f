#pragma once

#include <QDialog>
#include <QTimer>
#include <functional>

class QKeyEvent;
class QLabel;

namespace zefrona::app {

// La familia de todos los rótulos de la presentación.
inline constexpr const char* LetraDeLaPresentacion = "Arial";

// Los rótulos de la presentación, con los nombres del diseño.
struct RotulosDePresentacion {
    QLabel* lblLicenseTo = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCompany = nullptr;
    QLabel* lblWarning = nullptr;
};

// La presentación: nombre, versión y unas líneas legales durante un segundo y medio. Si nadie
// toca una tecla, Timer1 la cierra y abre el juego con abrirJuego; una tecla con carácter la
// cierra sin abrir nada, y el programa termina.
class frmSplash : public QDialog {
    Q_OBJECT

public:
    explicit frmSplash(std::function<void()> abrirJuego, QWidget* padre = nullptr);

    // El tic de Timer1: primero se va la presentación, después aparece el juego.
    void TickTimer1();

    // Cerrarla de cualquier modo detiene el reloj: no hay tic después de una tecla.
    void done(int resultado) override;

    // La primera vez que se muestra arma su contenido, detrás del pedido de la ventana.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    // El marco, el logo y los rótulos.
    void ArmarContenido();

    // Lo que hace la carga de la ventana: la línea de versión y el ancho de los rótulos.
    void CargarVentana();

    // Las teclas que escriben algo cierran la presentación; las demás no hacen nada.
    bool PulsarTecla(const QKeyEvent& tecla);

    std::function<void()> abrirJuego_;
    RotulosDePresentacion rotulos_;
    QTimer Timer1{this};
};

} // namespace zefrona::app
