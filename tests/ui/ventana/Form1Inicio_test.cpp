// La ventana recién abierta: su marco, el lugar de cada control, sus textos, colores y estados.
#include "AvisosSinPantalla.h"
#include "Banco.h"
#include "game/Textos.h"

#include <QApplication>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <array>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

using namespace zefrona;
using namespace zefrona::prueba;

// Opens the main window afresh in each test and compares what Qt reports about it with the
// expected design: frame, positions, texts, colours, timers and menus. Two tests are driven by
// tables: the _data slot fills in the rows, and the slot of the same name runs once per row,
// finding the control by its object name. The windows come from Banco and share nothing but the
// application, so the test that changes the application's palettes has to put them back. The last
// test clicks on passive controls and expects the game state to stay equal to a copy taken
// beforehand.
class Form1Inicio : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this once, ahead of the other slots and of the _data slots too, so the palette
    // colours read while building the table already come from the prepared application.
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    void ElMarcoEsFijoSinMaximizarYCentrado() {
        Banco banco;
        Form1& v = *banco.ventana;
        QCOMPARE(v.windowTitle(), QString("Zefrona 1.6"));
        QVERIFY(!v.windowIcon().isNull());
        QVERIFY(!v.windowIcon().pixmap(16, 16).isNull());
        QVERIFY(!v.windowIcon().pixmap(32, 32).isNull());
        QCOMPARE(v.centralWidget()->size(), QSize(710, 637));
        // The central area must start right where the menu bar ends. The bar's height depends on
        // style and font, so it is measured here and added to 637 below instead of being written
        // as a number.
        QCOMPARE(v.centralWidget()->y(), v.menuBar()->height());
        // Equal minimum and maximum sizes are what keep the user from resizing the window; the
        // missing maximize button alone would still leave the edges draggable.
        QCOMPARE(v.minimumSize(), v.maximumSize());
        QCOMPARE(v.size(), QSize(710, 637 + v.menuBar()->height()));
        const Qt::WindowFlags marcas = v.windowFlags();
        QVERIFY(!(marcas & Qt::WindowMaximizeButtonHint));
        QVERIFY(marcas & Qt::WindowMinimizeButtonHint);
        QVERIFY(marcas & Qt::WindowCloseButtonHint);
        QVERIFY(marcas & Qt::WindowSystemMenuHint);
        const QPoint centro = v.screen()->availableGeometry().center();
        // QRect::center works in whole pixels, so odd and even sizes cannot always share a centre.
        // The tolerance adds both axes: one pixel off in x and one in y still passes.
        QVERIFY2((v.geometry().center() - centro).manhattanLength() <= 2,
                 "la ventana se abre en el centro de la pantalla");
        const QPalette paleta = v.centralWidget()->palette();
        QCOMPARE(paleta.color(QPalette::Window), QColor(0, 0, 255));
    }

    void CadaControlEnSuLugar_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QRect>("lugar"); // en píxeles: twips / 15
        // The control's name serves both as the row's label in the test output and as the object
        // name to search for, so a failing row says which control moved.
        const auto fila = [](const char* nombre, int x, int y, int ancho, int alto) {
            QTest::newRow(nombre) << QString(nombre) << QRect(x, y, ancho, alto);
        };
        fila("Picture1", 16, 16, 241, 137);
        fila("lblEstado", 264, 32, 321, 25);
        fila("lblMensajes", 264, 80, 153, 25);
        fila("Text1", 472, 96, 89, 25);
        fila("Command1", 472, 128, 89, 17);
        fila("Label4", 40, 160, 185, 41);
        fila("Label5", 384, 160, 177, 41);
        fila("Check1", 560, 240, 73, 17);
        fila("Check2", 560, 264, 145, 25);
        fila("chkDificultad", 560, 296, 129, 13);
        fila("cmdReset", 560, 320, 81, 41);
        fila("Option1", 560, 360, 57, 25);
        fila("Option2", 560, 384, 57, 25);
        fila("Option3", 560, 408, 57, 33);
        fila("Option4", 560, 440, 57, 25);
        fila("Option5", 560, 464, 57, 33);
        fila("Image1", 0, 496, 637, 103);
        fila("Label6", 0, 616, 713, 17);
        // Las rejillas: paso de 24 y lado de 25, las vecinas comparten el borde.
        fila("Label1_0", 24, 232, 25, 25);
        fila("Label1_1", 48, 232, 25, 25);
        fila("Label1_10", 24, 256, 25, 25);
        // Cell number = 10 * row + column. Cell 37 is row 3, column 7: x = 24 + 7 * 24 = 192 and y
        // = 232 + 3 * 24 = 304.
        fila("Label1_37", 192, 304, 25, 25);
        fila("Label1_99", 240, 448, 25, 25);
        fila("Label2_0", 312, 232, 25, 25);
        fila("Label2_99", 528, 448, 25, 25);
        // Las cifras: columnas arriba, filas a la izquierda de cada rejilla.
        fila("Label3_0", 32, 200, 17, 25);
        // Digits advance with the same step of 24 as the cells: 32 + 9 * 24 = 248. Indices 0 to 9
        // and 10 to 19 head the columns of the two grids; 20 to 29 and 30 to 39 run down beside
        // their rows.
        fila("Label3_9", 248, 200, 17, 25);
        fila("Label3_10", 320, 200, 17, 25);
        fila("Label3_20", 8, 232, 17, 25);
        fila("Label3_29", 8, 448, 17, 25);
        fila("Label3_30", 296, 232, 17, 25);
        fila("Label3_39", 296, 448, 17, 25);
        // Las líneas del marco de la rejilla de la computadora, de un píxel.
        fila("Line1", 32, 232, 233, 1);
        // Ten cells with shared borders span 10 * 24 + 1 = 241 pixels, from 24 to 264, hence this
        // length and Line4 at x = 264. Line1 starts 8 pixels further in, so it measures 233 and
        // still ends at 264.
        fila("Line2", 24, 232, 1, 241);
        fila("Line3", 24, 472, 241, 1);
        fila("Line4", 264, 232, 1, 241);
    }

    void CadaControlEnSuLugar() {
        QFETCH(QString, nombre);
        QFETCH(QRect, lugar);
        Banco banco;
        auto* control = banco.ventana->centralWidget()->findChild<QWidget*>(nombre);
        // Stops the row here if no control has that name; the next line would otherwise
        // dereference a null pointer.
        QVERIFY(control);
        QCOMPARE(control->geometry(), lugar);
    }

    void LosTextosYEstadosAlAbrir() {
        Banco banco;
        ControlesForm1& c = banco.c();
        QCOMPARE(c.Label4->text(), QString("Mis barcos"));
        QCOMPARE(c.Label5->text(), QString("Tus barcos"));
        QCOMPARE(c.Label6->text(),
                 QString("Para conocer los trucos, visite https://zefrona.example"));
        QCOMPARE(c.Command1->text(), QString("enter"));
        QCOMPARE(c.cmdReset->text(), QString("Reiniciar"));
        QCOMPARE(c.Check1->text(), QString("Horizontal"));
        QCOMPARE(c.Check2->text(), QString("Ver tamaño de los barcos tocados"));
        QCOMPARE(c.chkDificultad->text(), QString("Nivel de dificultad alto"));
        QVERIFY(c.Check1->isChecked());
        QVERIFY(!c.Check2->isChecked());
        QVERIFY(!c.chkDificultad->isChecked());
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(c.Option[i]->text(), QString("Barco %1").arg(i + 1));
            QCOMPARE(c.Option[i]->isChecked(), i == 0);
            QVERIFY(c.Option[i]->isEnabled());
        }
        QVERIFY(c.lblEstado->text().isEmpty());
        QVERIFY(c.lblMensajes->text().isEmpty());
        // isHidden asks whether the control itself was hidden, whereas !isVisible would also hold
        // merely because its window was not on screen.
        QVERIFY(c.Text1->isHidden());
        QVERIFY(c.Text1->text().isEmpty());
        QVERIFY(c.Command1->isHidden());
        QVERIFY(c.cmdReset->isHidden());
        for (QWidget* control : {static_cast<QWidget*>(c.Check1), static_cast<QWidget*>(c.Check2),
                                 static_cast<QWidget*>(c.chkDificultad)}) {
            QVERIFY(control->isEnabled());
        }
        for (int i = 0; i < 40; ++i) {
            // The forty labels repeat 0 to 9 four times, once per row or column of digits:
            // Label3[37] shows 7.
            QCOMPARE(c.Label3[i]->text(), QString::number(i % 10));
        }
        QVERIFY(!c.Picture1->pixmap().isNull());
        // Sizes are compared in device-independent units, so an image with a higher pixel ratio
        // still matches. This one is not the size of its control, which measures 241 by 137.
        QCOMPARE(c.Picture1->pixmap().deviceIndependentSize(), QSizeF(239, 140));
        QVERIFY(!c.Image1->pixmap().isNull());
        QCOMPARE(c.Image1->pixmap().deviceIndependentSize(), QSizeF(637, 103));
    }

    void LasCeldasEmpiezanVaciasConCaraDeBoton() {
        Banco banco;
        for (const Rejilla* rejilla : {&banco.c().Label1, &banco.c().Label2}) {
            for (const Celda* celda : *rejilla) {
                QVERIFY(celda->text().isEmpty());
                QCOMPARE(celda->Fondo(), Fondo::CaraBoton);
                QCOMPARE(celda->frameShape(), QFrame::Box);
                // The one-pixel border fits the one-pixel overlap between neighbours: a cell at x
                // = 24 ends at pixel 48, exactly where the next one begins, so the two borders
                // draw a single line.
                QCOMPARE(celda->lineWidth(), 1);
                QVERIFY(celda->alignment() & Qt::AlignLeft);
            }
        }
    }

    // Lo que se ve en la pantalla: la cara de botón y el color de los menús salen de los colores
    // del sistema (aquí unos que no usa nadie más), las marcas de tiro son fijas.
    void CadaFondoSePintaConSuColor() {
        const QPalette original = QApplication::palette();
        const QPalette originalMenu = QApplication::palette("QMenuBar");
        const QColor caraDeBoton(10, 200, 30);
        const QColor menu(200, 10, 150);
        QPalette sistema = original;
        sistema.setColor(QPalette::Button, caraDeBoton);
        // The general palette goes first: setting one without a class name discards those set for
        // particular classes, and would wipe out the QMenuBar one. The restoration follows the
        // same order.
        QApplication::setPalette(sistema);
        QPalette sistemaMenu = originalMenu;
        sistemaMenu.setColor(QPalette::Window, menu);
        QApplication::setPalette(sistemaMenu, "QMenuBar");
        // A failed QCOMPARE returns from the function at once, so the restoration hangs on leaving
        // the scope. Otherwise these colours would leak into later tests. Being declared before
        // the window, the guard acts after the window has been destroyed.
        const auto restaurar = qScopeGuard([&] {
            QApplication::setPalette(original);
            QApplication::setPalette(originalMenu, "QMenuBar");
        });

        Banco banco;
        Celda* celda = banco.c().Label1[44];
        // El centro de la celda, lejos del borde y sin texto.
        const auto pintado = [celda] {
            // Paints the cell into an image and reads a real pixel, so it checks the drawing and
            // not just the stored Fondo. In a cell of side 25 the centre is (12, 12).
            return celda->grab().toImage().pixelColor(celda->rect().center());
        };
        QCOMPARE(pintado(), caraDeBoton);
        const std::pair<Fondo, QColor> fondos[] = {{Fondo::Menu, menu},
                                                   {Fondo::Rojo, QColor(255, 0, 0)},
                                                   {Fondo::Azul, QColor(0, 0, 255)},
                                                   {Fondo::CaraBoton, caraDeBoton}};
        // CaraBoton comes last on purpose of order: by then the cell has been blue, so the row
        // proves that it can return from a shot mark to the system colour.
        for (const auto& [fondo, color] : fondos) {
            celda->PonerFondo(fondo);
            QCOMPARE(pintado(), color);
        }
    }

    void ColoresYLetrasDelDiseno_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QColor>("fondo");
        QTest::addColumn<QColor>("tinta");
        QTest::addColumn<QString>("letra");
        QTest::addColumn<qreal>("puntos");
        QTest::addColumn<bool>("cursiva");
        const QColor azul(0, 0, 255);
        // These two colours depend on the system, so they are read from the application's palette;
        // the rest of the table holds fixed values.
        const QColor resaltado = QApplication::palette().color(QPalette::HighlightedText);
        const QColor caraDeBoton = QApplication::palette().color(QPalette::Button);
        QTest::newRow("lblEstado")
            << "lblEstado" << azul << QColor(255, 192, 128) << "Comic Sans MS" << 9.0 << false;
        QTest::newRow("lblMensajes")
            << "lblMensajes" << azul << QColor(224, 224, 224) << "Tahoma" << 9.0 << false;
        QTest::newRow("Label4") << "Label4" << azul << QColor(255, 255, 128) << "Technical" << 27.75
                                << true;
        QTest::newRow("Label5") << "Label5" << azul << QColor(255, 255, 128) << "Technical" << 27.75
                                << true;
        // An empty font name means that the row checks colours only; the 0.0 and false after it
        // just fill the columns and are not compared.
        QTest::newRow("Check1") << "Check1" << azul << resaltado << "" << 0.0 << false;
        QTest::newRow("chkDificultad")
            << "chkDificultad" << azul << resaltado << "" << 0.0 << false;
        QTest::newRow("Option3") << "Option3" << azul << QColor(255, 255, 255) << "" << 0.0
                                 << false;
        QTest::newRow("Label6") << "Label6" << caraDeBoton << QColor(192, 0, 0) << "Tahoma" << 9.75
                                << false;
        QTest::newRow("Label3_7") << "Label3_7" << azul << QColor(255, 0, 0) << "Tahoma" << 18.0
                                  << false;
    }

    void ColoresYLetrasDelDiseno() {
        QFETCH(QString, nombre);
        QFETCH(QColor, fondo);
        QFETCH(QColor, tinta);
        QFETCH(QString, letra);
        QFETCH(qreal, puntos);
        QFETCH(bool, cursiva);
        Banco banco;
        auto* control = banco.ventana->centralWidget()->findChild<QWidget*>(nombre);
        QVERIFY(control);
        // The palette colour only reaches the screen if the control fills its own background and
        // does so with the Window role, so both are checked before the colour.
        QVERIFY(control->autoFillBackground());
        QCOMPARE(control->backgroundRole(), QPalette::Window);
        QCOMPARE(control->palette().color(QPalette::Window), fondo);
        // The Active group is named explicitly so that the ink does not depend on whether the
        // window has the focus when the test runs.
        QCOMPARE(control->palette().color(QPalette::Active, QPalette::WindowText), tinta);
        if (!letra.isEmpty()) {
            // QFont::family returns the requested name, not the font finally used, so the row
            // passes even where that typeface is not installed.
            QCOMPARE(control->font().family(), letra);
            QCOMPARE(control->font().pointSizeF(), puntos);
            QCOMPARE(control->font().italic(), cursiva);
        }
    }

    void LosTemporizadores() {
        Banco banco;
        QCOMPARE(banco.c().Timer1->interval(), 1000);
        QCOMPARE(banco.c().Timer2->interval(), 1000);
        QVERIFY2(banco.c().Timer1->isActive(), "la carga de la ventana enciende Timer1");
        // Timer2 stays off until a shot by the player hands the turn to the computer.
        QVERIFY(!banco.c().Timer2->isActive());
    }

    void LaBarraMuestraArchivoYAyudaConSusAtajos() {
        Banco banco;
        QStringList titulos;
        for (QAction* accion : banco.ventana->menuBar()->actions()) {
            // mnuCheats is in the bar from the start but hidden, so only visible titles are
            // collected here; its place at the end is checked separately below.
            if (accion->isVisible()) {
                titulos << accion->text();
            }
        }
        QCOMPARE(titulos, QStringList({"Archivo", "Ayuda"}));
        const auto& m = banco.c().menus;
        QCOMPARE(banco.ventana->menuBar()->actions().last(), m.mnuCheats);
        QCOMPARE(m.mnuCheats->text(), QString("Trucos"));
        QVERIFY(!m.mnuCheats->menu());
        // List equality also covers order and length, so an extra entry or a separator in the menu
        // would fail.
        QCOMPARE(m.mnuar->actions(), QList<QAction*>({m.mnuReiniciar, m.mnuSalir}));
        QCOMPARE(m.help->actions(), QList<QAction*>({m.mnuAyuda, m.mnuEvolucion, m.mnuAcerca}));
        const QList<std::tuple<QAction*, QString, QKeySequence>> elementos{
            {m.mnuReiniciar, "Reiniciar", QKeySequence()},
            {m.mnuSalir, "Salir", QKeySequence(Qt::Key_F4)},
            {m.mnuAyuda, "Ayuda", QKeySequence(Qt::Key_F1)},
            {m.mnuEvolucion, "Evolución", QKeySequence(Qt::Key_F8)},
            {m.mnuAcerca, "Acerca del Autor", QKeySequence(Qt::Key_F12)},
        };
        for (const auto& [accion, titulo, atajo] : elementos) {
            QCOMPARE(accion->text(), titulo);
            QCOMPARE(accion->shortcut(), atajo);
        }
        // Ningún título lleva tecla de acceso.
        for (QAction* accion : banco.ventana->findChildren<QAction*>()) {
            // In Qt an ampersand turns the following letter into an access key. The search goes
            // down through all descendants, so hidden actions and those inside the menus count
            // too.
            QVERIFY2(!accion->text().contains('&'), qPrintable(accion->text()));
        }
    }

    void UnClicFueraDeRejillasYBotonesNoHaceNada() {
        Banco banco;
        // Both values are copies, not references, so the clicks cannot alter them. Label4 is
        // absent from the list below because clicking it does have an effect: it reveals
        // mnuCheats.
        const VistaJuego antes = banco.ventana->Juego().Vista();
        const EstadoJuego estadoAntes = banco.estado();
        ControlesForm1& c = banco.c();
        for (QWidget* control :
             {static_cast<QWidget*>(c.Label3[0]), static_cast<QWidget*>(c.Label3[35]),
              static_cast<QWidget*>(c.Label5), static_cast<QWidget*>(c.Label6),
              static_cast<QWidget*>(c.lblEstado), static_cast<QWidget*>(c.lblMensajes),
              static_cast<QWidget*>(c.Picture1), static_cast<QWidget*>(c.Image1),
              static_cast<QWidget*>(c.Line[0])}) {
            Banco::Clic(control);
        }
        QVERIFY(banco.ventana->Juego().Vista() == antes);
        QVERIFY(banco.estado() == estadoAntes);
        QVERIFY(banco.cajas->avisos.empty());
    }
};

QTEST_MAIN(Form1Inicio)
#include "Form1Inicio_test.moc"
