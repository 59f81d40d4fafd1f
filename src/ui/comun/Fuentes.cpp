#include "Fuentes.h"

#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QString>
#include <array>
#include <fontconfig/fontconfig.h>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <utility>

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

// Una pregunta a fontconfig que corre en otro hilo.
struct Adelantada {
    QString familia;
    std::shared_future<QString> respuesta;
};

Adelantada Preguntar(const QString& familia, std::function<QString()> pregunta) {
    return {familia, std::async(std::launch::async, std::move(pregunta)).share()};
}

// La respuesta por la familia tras la pregunta pendiente, si hay una: se la espera aun si era por
// otra familia, porque dos arranques de fontconfig a la vez leerían todo dos veces, uno en cada
// hilo. Si era por la misma, su respuesta sirve.
QString ResponderTras(const std::optional<Adelantada>& pendiente, const QString& familia) {
    if (pendiente) {
        QString respuesta = pendiente->respuesta.get();
        if (pendiente->familia == familia) {
            return respuesta;
        }
    }
    return PreguntarFamiliaInstalada(familia);
}

// La que AdelantarFamiliaInstalada dejó corriendo; FamiliaInstalada la espera.
std::optional<Adelantada> adelantada;

// La que arranca al bifurcarse el proceso, mientras la ventana de AdelantarAlBifurcar está
// abierta. El manejador corre en el hilo que se bifurca, que puede no ser el principal.
struct AlBifurcarse {
    std::mutex cerrojo;
    bool abierta = false;
    QString familia;
    std::optional<Adelantada> pregunta;
};
AlBifurcarse alBifurcarse;

void ArrancarAlBifurcarse() {
    const std::lock_guard cerrado(alBifurcarse.cerrojo);
    if (!alBifurcarse.abierta) {
        return;
    }
    alBifurcarse.abierta = false;
    alBifurcarse.pregunta = Preguntar(alBifurcarse.familia, [familia = alBifurcarse.familia] {
        return PreguntarFamiliaInstalada(familia);
    });
}

} // namespace

void AdelantarAlBifurcar(const QString& familia) {
    static const bool avisado = pthread_atfork(nullptr, &ArrancarAlBifurcarse, nullptr) == 0;
    const std::lock_guard cerrado(alBifurcarse.cerrojo);
    alBifurcarse.abierta = avisado;
    alBifurcarse.familia = familia;
}

void AdelantarFamiliaInstalada(const QString& familia) {
    std::optional<Adelantada> temprana;
    {
        const std::lock_guard cerrado(alBifurcarse.cerrojo);
        alBifurcarse.abierta = false;
        temprana = std::exchange(alBifurcarse.pregunta, std::nullopt);
    }
    adelantada = Preguntar(familia, [familia, temprana] {
        QString instalada = ResponderTras(temprana, familia);
        QFontDatabase::families();
        return instalada;
    });
}

QString FamiliaInstalada(const QString& familia) {
    return ResponderTras(adelantada, familia);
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
