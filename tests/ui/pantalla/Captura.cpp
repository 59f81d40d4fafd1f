// Saca una foto de la ventana en plena batalla, sin pantalla, y anota dónde quedó cada control.
//
//   captura <foto.png> [<medidas.txt>]
//
// Las medidas van en píxeles lógicos, los que no cambian con la escala: una línea por control a
// la vista ("control Label1_37 x y ancho alto") y una por dibujo con su densidad ("dibujo
// Picture1 densidad ancho alto", el ancho y el alto en píxeles de la imagen).
#include "Batalla.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>

using namespace zefrona::prueba;

namespace {

void AnotarMedidas(const Form1& ventana, QTextStream& salida) {
    salida << "densidad " << ventana.devicePixelRatioF() << '\n';
    salida << "ventana " << ventana.width() << ' ' << ventana.height() << '\n';
    for (const QWidget* control : ventana.findChildren<QWidget*>()) {
        if (control->objectName().isEmpty() || !control->isVisibleTo(&ventana)) {
            continue;
        }
        const QPoint esquina = control->mapTo(&ventana, QPoint(0, 0));
        salida << "control " << control->objectName() << ' ' << esquina.x() << ' ' << esquina.y()
               << ' ' << control->width() << ' ' << control->height() << '\n';
        const auto* rotulo = qobject_cast<const QLabel*>(control);
        const QPixmap dibujo = rotulo ? rotulo->pixmap() : QPixmap();
        if (!dibujo.isNull()) {
            salida << "dibujo " << control->objectName() << ' ' << dibujo.devicePixelRatio() << ' '
                   << dibujo.width() << ' ' << dibujo.height() << '\n';
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    if (argc < 2) {
        std::fputs("uso: captura <foto.png> [<medidas.txt>]\n", stderr);
        return 2;
    }
    PrepararAplicacion();
    Banco banco;
    JugarHastaMediaBatalla(banco);
    if (!banco.ventana->grab().save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "captura: no se pudo escribir %s\n", argv[1]);
        return 1;
    }
    if (argc > 2) {
        QFile archivo(QString::fromLocal8Bit(argv[2]));
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Text)) {
            std::fprintf(stderr, "captura: no se pudo escribir %s\n", argv[2]);
            return 1;
        }
        QTextStream salida(&archivo);
        AnotarMedidas(*banco.ventana, salida);
    }
    return 0;
}
