// El programa: la presentación y después la ventana del juego, que lo mantiene vivo.
#include "Module1.h"
#include "Version.h"
#include "frmSplash.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/Recursos.h"
#include "ui/comun/TraduccionQt.h"
#include "ui/ventana/Form1.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QString>
#include <future>
#include <memory>

int main(int argc, char* argv[]) {
    // fontconfig arranca por la letra de la presentación mientras Qt espera a dbus-launch, si lo
    // lanza al crear la aplicación.
    const QString letraDeLaPresentacion = QString::fromLatin1(zefrona::app::LetraDeLaPresentacion);
    zefrona::ui::AdelantarAlBifurcar(letraDeLaPresentacion);
    QApplication app(argc, argv);
    // Mientras el servidor X crea y muestra la presentación (y Qt se conecta al bus de la sesión
    // para los lectores de pantalla), un hilo arranca fontconfig, si no arrancó ya, y llena la
    // base de letras de Qt, y otro carga los lectores de imágenes: el estilo dibuja el marco de la
    // presentación desde una imagen PNG, y leer la primera imagen carga todos los lectores que hay
    // instalados. No antes de crear la aplicación: un hilo más a la vez demora su arranque casi lo
    // que le ahorra.
    zefrona::ui::AdelantarFamiliaInstalada(letraDeLaPresentacion);
    const std::future<void> lectores =
        std::async(std::launch::async, [] { QImageReader::supportedImageFormats(); });
    QApplication::setApplicationName(QStringLiteral("Zefrona"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3")
                                            .arg(zefrona::VersionMayor)
                                            .arg(zefrona::VersionMenor)
                                            .arg(zefrona::VersionRevision));
    // El mismo identificador que la entrada de escritorio instalada, para que el escritorio
    // asocie la ventana con su icono.
    QApplication::setDesktopFileName(QStringLiteral("example.zefrona.Zefrona"));
    zefrona::ui::CargarTraduccionDeQt(app);
    zefrona::ui::CargarRecursos();

    std::unique_ptr<zefrona::ui::Form1> juego;
    zefrona::app::Main({
        .preparar =
            [&juego] {
                // Las letras del juego, ya con la presentación en pantalla.
                zefrona::ui::RegistrarSustitutosDeFuentes();
                // Construida pero sin cargar: su carga (la semilla, Timer1) corre al mostrarla.
                juego = std::make_unique<zefrona::ui::Form1>();
                // La presentación no lleva icono: decodificarlo antes la haría aparecer más
                // tarde. Las demás ventanas comparten el que la del juego ya decodificó.
                QApplication::setWindowIcon(juego->windowIcon());
                juego->Preparar();
            },
        .abrir = [&juego] { juego->show(); },
    });
    // Una tecla en la presentación termina el programa sin abrir el juego.
    if (!zefrona::app::HayVentanaAbierta()) {
        return 0;
    }
    return QApplication::exec();
}
