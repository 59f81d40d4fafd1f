// Las letras sustitutas en dos tiempos: antes de la presentación solo la Arial; los archivos de
// Tahoma y las demás familias, al abrir el juego.
#include "ui/comun/Fuentes.h"

#include <QFont>
#include <QFontDatabase>
#include <QtTest>
#include <initializer_list>

namespace {

// Con qué letra dibuja Qt una familia pedida: la misma, un sustituto registrado o nada.
bool SeResuelve(const QString& familia) {
    return QFontDatabase::hasFamily(familia) || !QFont::substitutes(familia).isEmpty();
}

} // namespace

class PruebaFuentes : public QObject {
    Q_OBJECT

private slots:
    // El orden importa: las dos pruebas recorren los dos tiempos del arranque en un proceso.
    void AntesDeLaPresentacionSoloLaArial() {
        zefrona::ui::RegistrarSustitutosDePresentacion();
        QVERIFY(SeResuelve(QStringLiteral("Arial")));
        for (const char* familia : {"Comic Sans MS", "Technical"}) {
            QVERIFY2(QFont::substitutes(QString::fromLatin1(familia)).isEmpty(), familia);
        }
        // Ningún archivo de letras leído todavía: los de Tahoma demoraban la presentación.
        QVERIFY(QFontDatabase::applicationFontFamilies(0).isEmpty());
    }

    void AlAbrirElJuegoTodasLasFamilias() {
        zefrona::ui::RegistrarSustitutosDeFuentes();
        for (const char* familia : {"Tahoma", "Comic Sans MS", "Technical", "Arial"}) {
            QVERIFY2(SeResuelve(QString::fromLatin1(familia)), familia);
        }
    }
};

QTEST_MAIN(PruebaFuentes)
#include "Fuentes_test.moc"
