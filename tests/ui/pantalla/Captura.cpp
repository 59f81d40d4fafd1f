// Saca una foto de la ventana en plena batalla, sin pantalla, y anota dónde quedó cada control.
//
//   captura [--tema <nombre>] [--acerca] <foto.png> [<medidas.txt>]
//
// Las medidas van en píxeles lógicos, los que no cambian con la escala: una línea por control a
// la vista ("control Label1_37 x y ancho alto") y una por dibujo con su densidad ("dibujo
// Picture1 densidad ancho alto", el ancho y el alto en píxeles de la imagen).
//
// Con --tema, la ventana se abre con la paleta de ese tema ("Breeze Dark", "Adwaita oscuro" o
// "Adwaita claro"); con --acerca, la foto es la del cuadro "Acerca del autor" abierto sobre ella.
#include "Batalla.h"
#include "MedirContraste.h"
#include "ui/acerca/frmAbout.h"

#include <QApplication>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>

using namespace zefrona::prueba;

namespace {

void AnotarMedidas(const QWidget& ventana, QTextStream& salida) {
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

const Tema* TemaLlamado(const char* nombre) {
    for (const Tema* tema : {&BreezeOscuro, &AdwaitaOscuro, &AdwaitaClaro}) {
        if (std::strcmp(tema->nombre, nombre) == 0) {
            return tema;
        }
    }
    return nullptr;
}

int Uso() {
    std::fputs("uso: captura [--tema <nombre>] [--acerca] <foto.png> [<medidas.txt>]\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    const Tema* tema = nullptr;
    bool acerca = false;
    int arg = 1;
    for (; arg < argc && argv[arg][0] == '-'; ++arg) {
        if (std::strcmp(argv[arg], "--acerca") == 0) {
            acerca = true;
        } else if (std::strcmp(argv[arg], "--tema") == 0 && arg + 1 < argc &&
                   (tema = TemaLlamado(argv[arg + 1]))) {
            ++arg;
        } else {
            return Uso();
        }
    }
    if (arg >= argc) {
        return Uso();
    }
    const char* foto = argv[arg];
    const char* medidas = arg + 1 < argc ? argv[arg + 1] : nullptr;

    PrepararAplicacion();
    if (tema) {
        QApplication::setPalette(PaletaDe(*tema));
    }
    Banco banco;
    JugarHastaMediaBatalla(banco);
    QWidget* fotografiada = banco.ventana.get();
    if (acerca) {
        fotografiada = zefrona::ui::frmAbout::Mostrar(banco.ventana.get());
    }
    if (!fotografiada->grab().save(QString::fromLocal8Bit(foto), "PNG")) {
        std::fprintf(stderr, "captura: no se pudo escribir %s\n", foto);
        return 1;
    }
    if (medidas) {
        QFile archivo(QString::fromLocal8Bit(medidas));
        if (!archivo.open(QIODevice::WriteOnly | QIODevice::Text)) {
            std::fprintf(stderr, "captura: no se pudo escribir %s\n", medidas);
            return 1;
        }
        QTextStream salida(&archivo);
        AnotarMedidas(*fotografiada, salida);
    }
    return 0;
}
