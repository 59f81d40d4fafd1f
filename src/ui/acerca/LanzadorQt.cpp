#include "Lanzador.h"

#include <QProcess>
#include <QString>
#include <string>

namespace zefrona::ui {

// La ruta viene del registro, en la página de códigos del sistema.
bool LanzadorQt::Lanzar(const std::string& programa) {
    return QProcess::startDetached(QString::fromLocal8Bit(programa), {});
}

} // namespace zefrona::ui
