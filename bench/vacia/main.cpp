// El piso del primer cuadro: una ventana de Qt Widgets vacía, del tamaño y la clase de la
// presentación (sin marco del sistema ni botón en la barra de tareas). Nada dentro: ni rótulos,
// ni letras, ni imágenes. Lo que la presentación tarda de más es lo que cuesta su contenido.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication aplicacion(argc, argv);
    QWidget ventana(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    ventana.setWindowTitle(QStringLiteral("Vacía"));
    // La presentación: 7380 × 4245 twips de área cliente más un borde de 3 píxeles.
    ventana.setFixedSize(498, 289);
    ventana.show();
    return aplicacion.exec();
}
