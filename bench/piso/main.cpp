// El piso de las mediciones de arranque: la ventana más simple de Qt Widgets del mismo tamaño y
// clase que la del juego. Una barra de menú y 200 rótulos con borde, nada más: ni letras
// propias, ni imágenes, ni presentación, ni relojes.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// Las dos rejillas de 10 × 10 de la ventana del juego, en píxeles: celdas de 25 con paso de 24.
constexpr int Celdas = 100;
constexpr int Paso = 24;
constexpr int Lado = 25;
constexpr int Arriba = 232;
constexpr int IzquierdaDe[2] = {24, 312};

void PonerRejilla(QWidget* centro, int izquierda) {
    for (int k = 0; k < Celdas; ++k) {
        auto* celda = new QLabel(centro);
        celda->setFrameStyle(QFrame::Box | QFrame::Plain);
        celda->setGeometry(izquierda + Paso * (k % 10), Arriba + Paso * (k / 10), Lado, Lado);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    ventana.setWindowTitle(QStringLiteral("Piso"));
    QMenu* archivo = ventana.menuBar()->addMenu(QStringLiteral("Archivo"));
    archivo->addAction(QStringLiteral("Salir"), &aplicacion, &QApplication::quit);
    ventana.menuBar()->addMenu(QStringLiteral("Ayuda"));

    auto* centro = new QWidget;
    for (int izquierda : IzquierdaDe) {
        PonerRejilla(centro, izquierda);
    }
    ventana.setCentralWidget(centro);
    ventana.setFixedSize(710, 637);
    ventana.show();
    return aplicacion.exec();
}
