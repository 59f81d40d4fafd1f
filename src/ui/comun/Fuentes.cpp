#include "Fuentes.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <array>

namespace zefrona::ui {

namespace {

struct Sustituto {
    const char* familia;
    // Archivos que traen la familia misma, si están instalados fuera de fontconfig.
    std::array<const char*, 2> archivos;
    // Familias instaladas que se le parecen, en orden de preferencia.
    std::array<const char*, 2> parecidas;
};

// Debian trae una Tahoma en fonts-wine (fuera del camino de fontconfig), Comic Neue en
// fonts-comic-neue y Liberation Sans, de medidas iguales a Arial, en fonts-liberation.
constexpr std::array<Sustituto, 4> Sustitutos{{
    {"Tahoma",
     {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"},
     {"DejaVu Sans", "Liberation Sans"}},
    {"Comic Sans MS", {nullptr, nullptr}, {"Comic Neue", "DejaVu Sans"}},
    {"Technical", {nullptr, nullptr}, {"Comic Neue", "Liberation Sans Narrow"}},
    {"Arial", {nullptr, nullptr}, {"Liberation Sans", "DejaVu Sans"}},
}};

} // namespace

void RegistrarSustitutosDeFuentes() {
    for (const Sustituto& s : Sustitutos) {
        const QString familia = QString::fromLatin1(s.familia);
        if (QFontDatabase::hasFamily(familia)) {
            continue;
        }
        for (const char* archivo : s.archivos) {
            if (archivo && QFile::exists(QString::fromLatin1(archivo))) {
                QFontDatabase::addApplicationFont(QString::fromLatin1(archivo));
            }
        }
        if (QFontDatabase::hasFamily(familia)) {
            continue;
        }
        for (const char* parecida : s.parecidas) {
            if (QFontDatabase::hasFamily(QString::fromLatin1(parecida))) {
                QFont::insertSubstitution(familia, QString::fromLatin1(parecida));
                break;
            }
        }
    }
}

} // namespace zefrona::ui
