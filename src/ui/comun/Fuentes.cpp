#include "Fuentes.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <array>
#include <fontconfig/fontconfig.h>
#include <future>
#include <memory>
#include <optional>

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

// La familia que fontconfig usa para dibujar la pedida.
QString PreguntarFamiliaInstalada(const QString& familia) {
    using Patron = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    const QByteArray nombre = familia.toUtf8();
    const Patron pedido(FcPatternCreate(), &FcPatternDestroy);
    FcPatternAddString(pedido.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(nombre.data()));
    FcConfigSubstitute(nullptr, pedido.get(), FcMatchPattern);
    FcDefaultSubstitute(pedido.get());
    FcResult resultado = FcResultNoMatch;
    const Patron elegida(FcFontMatch(nullptr, pedido.get(), &resultado), &FcPatternDestroy);
    FcChar8* instalada = nullptr;
    if (!elegida || FcPatternGetString(elegida.get(), FC_FAMILY, 0, &instalada) != FcResultMatch) {
        return familia;
    }
    return QString::fromUtf8(reinterpret_cast<const char*>(instalada));
}

// La pregunta que AdelantarFamiliaInstalada dejó corriendo en otro hilo.
struct Adelantada {
    QString familia;
    std::shared_future<QString> respuesta;
};
std::optional<Adelantada> adelantada;

} // namespace

void AdelantarFamiliaInstalada(const QString& familia) {
    adelantada = Adelantada{familia, std::async(std::launch::async, [familia] {
                                         QString instalada = PreguntarFamiliaInstalada(familia);
                                         QFontDatabase::families();
                                         return instalada;
                                     }).share()};
}

QString FamiliaInstalada(const QString& familia) {
    if (adelantada) {
        // Se espera aun para otra familia: dos arranques de fontconfig a la vez leerían todo dos
        // veces, uno en cada hilo.
        const QString respuesta = adelantada->respuesta.get();
        if (adelantada->familia == familia) {
            return respuesta;
        }
    }
    return PreguntarFamiliaInstalada(familia);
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
