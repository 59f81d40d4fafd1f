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
    // Si la usa la presentación, que se registra antes de mostrarse.
    bool enPresentacion;
};

// Debian trae una Tahoma en fonts-wine (fuera del camino de fontconfig), Comic Neue en
// fonts-comic-neue y Liberation Sans, de medidas iguales a Arial, en fonts-liberation.
constexpr std::array<Sustituto, 4> Sustitutos{{
    {"Tahoma",
     {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"},
     {"DejaVu Sans", "Liberation Sans"},
     false},
    {"Comic Sans MS", {nullptr, nullptr}, {"Comic Neue", "DejaVu Sans"}, false},
    {"Technical", {nullptr, nullptr}, {"Comic Neue", "Liberation Sans Narrow"}, false},
    {"Arial", {nullptr, nullptr}, {"Liberation Sans", "DejaVu Sans"}, true},
}};

void Registrar(const Sustituto& s) {
    const QString familia = QString::fromLatin1(s.familia);
    if (QFontDatabase::hasFamily(familia)) {
        return;
    }
    for (const char* archivo : s.archivos) {
        if (archivo && QFile::exists(QString::fromLatin1(archivo))) {
            QFontDatabase::addApplicationFont(QString::fromLatin1(archivo));
        }
    }
    if (QFontDatabase::hasFamily(familia)) {
        return;
    }
    for (const char* parecida : s.parecidas) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(parecida))) {
            QFont::insertSubstitution(familia, QString::fromLatin1(parecida));
            return;
        }
    }
}

} // namespace

void RegistrarSustitutosDePresentacion() {
    for (const Sustituto& s : Sustitutos) {
        if (s.enPresentacion) {
            Registrar(s);
        }
    }
}

QFont LetraDeLosControles() {
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPointSizeF(8);
    return letra;
}

void RegistrarSustitutosDeFuentes() {
    for (const Sustituto& s : Sustitutos) {
        Registrar(s);
    }
}

} // namespace zefrona::ui
