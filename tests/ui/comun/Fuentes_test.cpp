// Las letras en dos tiempos: antes de la presentación, solo el nombre de la familia instalada que
// dibuja la Arial; los archivos de Tahoma y los sustitutos, al abrir el juego.
#include "AvisosSinPantalla.h"
#include "ui/comun/Fuentes.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>
#include <initializer_list>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Con qué letra dibuja Qt una familia pedida: la misma, un sustituto registrado o nada.
bool SeResuelve(const QString& familia) {
    return QFontDatabase::hasFamily(familia) || !QFont::substitutes(familia).isEmpty();
}

} // namespace

class PruebaFuentes : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { zefrona::prueba::CallarAvisosSinPantalla(); }

    // Antes de la presentación no se registra nada: ella pide sus letras por el nombre de la
    // familia instalada, y Qt las dibuja con la misma letra que habría elegido para la que falta.
    void LaFamiliaInstaladaEsLaQueQtDibujaria_data() {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<bool>("negrita");
        QTest::newRow("Arial") << QString("Arial") << false;
        QTest::newRow("Arial negrita") << QString("Arial") << true;
        QTest::newRow("una instalada") << QString("DejaVu Sans") << false;
    }
    void LaFamiliaInstaladaEsLaQueQtDibujaria() {
        QFETCH(QString, familia);
        QFETCH(bool, negrita);
        const QString instalada = zefrona::ui::FamiliaInstalada(familia);
        QVERIFY2(QFontDatabase::families().contains(instalada), qPrintable(instalada));
        QFont pedida(familia);
        pedida.setBold(negrita);
        QFont directa(instalada);
        directa.setBold(negrita);
        QCOMPARE(QFontInfo(directa).family(), QFontInfo(pedida).family());
        QCOMPARE(QFontInfo(directa).family(), instalada);
        // Ningún archivo de letras leído ni sustituto puesto: los de Tahoma demoraban la
        // presentación.
        QVERIFY(QFontDatabase::applicationFontFamilies(0).isEmpty());
        QVERIFY(QFont::substitutes("Arial").isEmpty());
    }

    // La pregunta adelantada en otro hilo responde lo mismo que la hecha en este, y solo por su
    // familia: otra que se pida después recibe su propia respuesta.
    void LaPreguntaAdelantadaRespondeSoloPorSuFamilia() {
        const QString arial = zefrona::ui::FamiliaInstalada("Arial");
        const QString dejavu = zefrona::ui::FamiliaInstalada("DejaVu Sans");
        QVERIFY(arial != dejavu);
        zefrona::ui::AdelantarFamiliaInstalada("Arial");
        QCOMPARE(zefrona::ui::FamiliaInstalada("Arial"), arial);
        QCOMPARE(zefrona::ui::FamiliaInstalada("DejaVu Sans"), dejavu);
        QCOMPARE(zefrona::ui::FamiliaInstalada("Arial"), arial);
    }

    // Con una bifurcación antes de la aplicación, la pregunta arranca en ese momento y la
    // adelantada después la continúa: cada familia recibe su propia respuesta, también cuando la
    // que arrancó con la bifurcación era otra.
    void LaPreguntaQueArrancaAlBifurcarseRespondePorSuFamilia_data() {
        QTest::addColumn<QString>("alBifurcarse");
        QTest::addColumn<QString>("adelantada");
        QTest::newRow("la misma") << QString("Arial") << QString("Arial");
        QTest::newRow("otra") << QString("Arial") << QString("DejaVu Sans");
    }
    void LaPreguntaQueArrancaAlBifurcarseRespondePorSuFamilia() {
        QFETCH(QString, alBifurcarse);
        QFETCH(QString, adelantada);
        // La que Qt elige por su cuenta para esa familia, sin pasar por lo que se prueba.
        const QString esperada = QFontInfo(QFont(adelantada)).family();
        zefrona::ui::AdelantarAlBifurcar(alBifurcarse);
        const pid_t hijo = fork();
        if (hijo == 0) {
            _exit(0);
        }
        QVERIFY(hijo > 0);
        QCOMPARE(waitpid(hijo, nullptr, 0), hijo);
        zefrona::ui::AdelantarFamiliaInstalada(adelantada);
        QCOMPARE(zefrona::ui::FamiliaInstalada(adelantada), esperada);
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
