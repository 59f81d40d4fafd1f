/*
 * Sends mouse and keyboard input to the game's windows through Qt's test entry points, and
 * translates the small integer carried by an event into a target, key, text, cursor path or
 * palette. Mouse actions go through Raton and Enviar, keys through Teclear, and both process
 * pending events after each step so the window reacts before the next one. The pressed buttons and
 * the mouse clock are Qt Test globals shared by the whole process, which is why SoltarTodo has to
 * reset them between runs.
 */
#include "Entradas.h"

#include "MedirContraste.h"
#include "ui/comun/PaletaClara.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace zefrona::robustez::ventana {

namespace {

// Una mano del ratón, como la manda el escritorio. La ventana puede cerrarse y desaparecer con
// cualquiera de ellas: las que siguen ya no llegan.
void Enviar(const QPointer<QWindow>& ventana, QPoint punto, Qt::MouseButton boton,
            QEvent::Type tipo) {
    if (!ventana || !ventana->isVisible()) {
        return;
    }
    // Updated before sending because a mouse event carries the buttons held after the change: a
    // press includes its own button and a release does not. Raton reads this same state to know
    // whether the button is down.
    QTestPrivate::qtestMouseButtons.setFlag(boton, tipo == QEvent::MouseButtonPress);
    qt_handleMouseEvent(ventana, punto, ventana->mapToGlobal(punto),
                        QTestPrivate::qtestMouseButtons, boton, tipo, Qt::NoModifier,
                        ++QTest::lastMouseTimestamp);
    // Anything this step causes, such as the window closing, happens here, so the check at the top
    // of the next call sees it.
    QCoreApplication::processEvents();
}

enum class Mano { Clic, DobleClic, Apretar, Soltar };

void Raton(Mano mano, const Blanco& blanco, Qt::MouseButton boton) {
    if (!blanco.ventana || !blanco.ventana->isVisible()) {
        return; // una ventana cerrada no recibe el ratón
    }
    const QPointer<QWindow> ventana = blanco.ventana->windowHandle();
    // Un botón de verdad no baja dos veces sin subir, ni sube sin haber bajado.
    const bool abajo = QTestPrivate::qtestMouseButtons.testFlag(boton);
    // A release with nothing held is dropped, which makes Soltar harmless without an earlier
    // Apretar.
    if (mano == Mano::Soltar && !abajo) {
        return;
    }
    // After an Apretar still held, the button first goes up at the new target. The clock then
    // jumps so that the next press is not paired with the earlier one.
    if (mano != Mano::Soltar && abajo) {
        Enviar(ventana, blanco.punto, boton, QEvent::MouseButtonRelease);
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    // Clic makes one round of press and release and DobleClic two, whose timestamps differ by only
    // a few units, so Qt sees a double click. Apretar keeps just the press of its single round,
    // and Soltar just the release.
    const int pulsaciones = mano == Mano::DobleClic ? 2 : 1;
    for (int i = 0; i < pulsaciones; ++i) {
        if (mano != Mano::Soltar) {
            Enviar(ventana, blanco.punto, boton, QEvent::MouseButtonPress);
        }
        if (mano != Mano::Apretar) {
            Enviar(ventana, blanco.punto, boton, QEvent::MouseButtonRelease);
        }
    }
    // La mano siguiente no se toma por un doble clic.
    if (mano != Mano::Apretar) {
        QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
}

// Bajar y subir una tecla, con sus modificadores antes y después, como el teclado de verdad. La
// ventana puede cerrarse y desaparecer con cualquiera de esos pasos: los que siguen no llegan.
void Teclear(QWindow* ventana, int tecla, Qt::KeyboardModifiers mods, const QString& texto = {}) {
    const QPointer<QWindow> guardada(ventana);
    struct Modificador {
        Qt::KeyboardModifier modificador;
        Qt::Key tecla;
    };
    static constexpr std::array<Modificador, 3> Modificadores{{
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
    }};
    // The guarded pointer is checked at each step because processing the previous one may have
    // destroyed the window.
    const auto paso = [&](QEvent::Type tipo, int codigo, Qt::KeyboardModifiers con,
                          const QString& letra) {
        if (guardada) {
            qt_handleKeyEvent(guardada, tipo, codigo, con, letra);
            QCoreApplication::processEvents();
        }
    };
    // Grows and shrinks as modifiers go down and up, so a modifier's press includes itself and its
    // release does not. Shift+Backtab gives Shift down, Backtab down, Backtab up, Shift up.
    // KeypadModifier has no key of its own here and travels only with the main key.
    Qt::KeyboardModifiers apretados;
    for (const Modificador& m : Modificadores) {
        if (mods.testFlag(m.modificador)) {
            apretados |= m.modificador;
            paso(QEvent::KeyPress, m.tecla, apretados, {});
        }
    }
    paso(QEvent::KeyPress, tecla, mods, texto);
    paso(QEvent::KeyRelease, tecla, mods, texto);
    for (const Modificador& m : Modificadores) {
        if (mods.testFlag(m.modificador)) {
            apretados &= ~m.modificador;
            paso(QEvent::KeyRelease, m.tecla, apretados, {});
        }
    }
}

// Menu entries are actions, not child widgets, so a search for widgets misses them. Their
// rectangles come from the bar or menu that shows them, and their centres are mapped to the
// window. For other controls this adds nothing.
void AgregarAcciones(const QWidget& control, QWidget& ventana, std::vector<Blanco>& blancos) {
    const auto agregar = [&](const QList<QAction*>& acciones, auto geometria) {
        for (QAction* accion : acciones) {
            if (accion->isVisible() && !accion->isSeparator()) {
                const QRect caja = geometria(accion);
                if (!caja.isEmpty()) {
                    blancos.push_back({&ventana, control.mapTo(&ventana, caja.center())});
                }
            }
        }
    };
    if (const auto* barra = qobject_cast<const QMenuBar*>(&control)) {
        agregar(barra->actions(), [barra](QAction* a) { return barra->actionGeometry(a); });
    } else if (const auto* menu = qobject_cast<const QMenu*>(&control)) {
        agregar(menu->actions(), [menu](QAction* a) { return menu->actionGeometry(a); });
    }
}

constexpr Qt::KeyboardModifiers Ninguno = Qt::NoModifier;

// clang-format off
constexpr std::array<TeclaDeTabla, 32> Teclas{{
    {Qt::Key_Up, Ninguno},    {Qt::Key_Down, Ninguno},  {Qt::Key_Left, Ninguno},
    {Qt::Key_Right, Ninguno}, {Qt::Key_Up, Ninguno},    {Qt::Key_Down, Ninguno},
    {Qt::Key_Left, Ninguno},  {Qt::Key_Right, Ninguno}, {Qt::Key_Tab, Ninguno},
    {Qt::Key_Tab, Ninguno},   {Qt::Key_Backtab, Qt::ShiftModifier},
    {Qt::Key_Backtab, Qt::ShiftModifier},               {Qt::Key_Space, Ninguno},
    {Qt::Key_Space, Ninguno}, {Qt::Key_Return, Ninguno},
    {Qt::Key_Return, Ninguno},                          {Qt::Key_Enter, Qt::KeypadModifier},
    {Qt::Key_Escape, Ninguno},                          {Qt::Key_Escape, Ninguno},
    {Qt::Key_F1, Ninguno},    {Qt::Key_F8, Ninguno},    {Qt::Key_F12, Ninguno},
    {Qt::Key_F4, Ninguno},    {Qt::Key_F4, Qt::AltModifier},
    {Qt::Key_A, Ninguno},     {Qt::Key_S, Ninguno},     {Qt::Key_X, Ninguno},
    {Qt::Key_3, Ninguno},     {Qt::Key_7, Ninguno},     {Qt::Key_Home, Ninguno},
    {Qt::Key_Backspace, Ninguno},                       {Qt::Key_Space, Qt::ShiftModifier},
}};
// clang-format on

constexpr std::array<const char*, 4> Textos{"so calm", "so calm", "So calm", "so calm "};

} // namespace

// The game comes first, if visible, and then its visible child windows, such as boxes and open
// menus. Blancos relies on this order when it walks the list backwards.
std::vector<QWidget*> VentanasDelJuego(QWidget& juego) {
    std::vector<QWidget*> ventanas;
    if (juego.isVisible()) {
        ventanas.push_back(&juego);
    }
    for (QWidget* hija : juego.findChildren<QWidget*>()) {
        if (hija->isWindow() && hija->isVisible()) {
            ventanas.push_back(hija);
        }
    }
    return ventanas;
}

std::vector<Blanco> Blancos(QWidget& juego) {
    std::vector<Blanco> blancos;
    // La ventana de arriba primero: lo que tapa a las demás queda al alcance de un solo byte.
    const std::vector<QWidget*> ventanas = VentanasDelJuego(juego);
    for (auto de = ventanas.rbegin(); de != ventanas.rend(); ++de) {
        QWidget* ventana = *de;
        // The centre goes in before the controls, so a visible window offers at least one target
        // even when it has no usable children.
        blancos.push_back({ventana, ventana->rect().center()});
        for (QWidget* control : ventana->findChildren<QWidget*>()) {
            // findChildren is recursive and also returns other windows and what is inside them.
            // Those are skipped here because they get their own turn in the outer loop, with
            // coordinates relative to themselves.
            if (control->isWindow() || !control->isVisible() ||
                control->testAttribute(Qt::WA_TransparentForMouseEvents) ||
                control->window() != ventana) {
                continue;
            }
            if (!control->rect().isEmpty()) {
                blancos.push_back(BlancoDe(*control));
            }
            AgregarAcciones(*control, *ventana, blancos);
        }
        // The window may itself be an open menu, and the loop above looks only at its children.
        AgregarAcciones(*ventana, *ventana, blancos);
    }
    return blancos;
}

Blanco BlancoDe(const QWidget& control) {
    QWidget* ventana = control.window();
    return {ventana, control.mapTo(ventana, control.rect().center())};
}

// Splits the window into 16 by 16 boxes and returns the centre of one. For 37 the column is 5 and
// the row 2, so in a window of 320 by 320 the point is (110, 50). Rows wrap, so 256 lands on the
// same box as 0.
Blanco PuntoDeLaRed(QWidget& ventana, int dato) {
    const int columna = dato % 16;
    const int fila = (dato / 16) % 16;
    return {&ventana, QPoint((2 * columna + 1) * ventana.width() / 32,
                             (2 * fila + 1) * ventana.height() / 32)};
}

void Clic(const Blanco& blanco, Boton boton) {
    Raton(Mano::Clic, blanco, boton == Boton::Izquierdo ? Qt::LeftButton : Qt::RightButton);
}

void DobleClic(const Blanco& blanco) {
    Raton(Mano::DobleClic, blanco, Qt::LeftButton);
}

void Apretar(const Blanco& blanco) {
    Raton(Mano::Apretar, blanco, Qt::LeftButton);
}

void Soltar(const Blanco& blanco) {
    Raton(Mano::Soltar, blanco, Qt::LeftButton);
}

void SoltarTodo(QWidget* ventana) {
    for (Qt::MouseButton boton : {Qt::LeftButton, Qt::RightButton}) {
        if (QTestPrivate::qtestMouseButtons.testFlag(boton)) {
            if (ventana && ventana->isVisible()) {
                Enviar(ventana->windowHandle(), QPoint(1, 1), boton, QEvent::MouseButtonRelease);
            }
            // Cleared here as well because Enviar does not run, or returns early, when the window
            // is gone or hidden, and the button would stay down for the next run.
            QTestPrivate::qtestMouseButtons.setFlag(boton, false);
        }
    }
    // Sin doble clic entre una corrida y la siguiente.
    QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval;
}

// Wraps around the 32 rows, so 22 and 54 both give plain F4. Repeated rows make a key more likely:
// the arrows take 8 of the 32.
TeclaDeTabla TeclaDe(int dato) {
    return Teclas[static_cast<std::size_t>(dato) % Teclas.size()];
}

// Alt+F4 is a separate row of the table and does not count.
bool EsF4(const TeclaDeTabla& tecla) {
    return tecla.tecla == Qt::Key_F4 && tecla.modificadores == Qt::NoModifier;
}

// El texto que lleva una tecla de letra, de cifra o la barra, como lo da el teclado.
QString TextoDeTecla(const TeclaDeTabla& t) {
    // With Ctrl or Alt held the key is a shortcut and must not type a letter.
    if (t.modificadores & (Qt::ControlModifier | Qt::AltModifier)) {
        return {};
    }
    if (t.tecla >= Qt::Key_A && t.tecla <= Qt::Key_Z) {
        const QChar letra(u'a' + (t.tecla - Qt::Key_A));
        return t.modificadores.testFlag(Qt::ShiftModifier) ? QString(letra.toUpper())
                                                           : QString(letra);
    }
    if ((t.tecla >= Qt::Key_0 && t.tecla <= Qt::Key_9) || t.tecla == Qt::Key_Space) {
        // For digits and the space bar the Qt key code equals the character code.
        return QString(QChar(t.tecla));
    }
    return {};
}

// The key goes to whichever window has the focus now, and is lost if none has it. PulsarEn skips
// that lookup and sends to the window it is given.
void Pulsar(const TeclaDeTabla& tecla) {
    if (QWindow* ventana = QGuiApplication::focusWindow()) {
        Teclear(ventana, tecla.tecla, tecla.modificadores, TextoDeTecla(tecla));
    }
}

void PulsarEn(QWindow* ventana, const TeclaDeTabla& tecla) {
    if (ventana) {
        Teclear(ventana, tecla.tecla, tecla.modificadores, TextoDeTecla(tecla));
    }
}

QString TextoDe(int dato) {
    return QString::fromUtf8(Textos[static_cast<std::size_t>(dato) % Textos.size()]);
}

void Escribir(const QString& texto) {
    QWindow* ventana = QGuiApplication::focusWindow();
    if (!ventana) {
        return;
    }
    // Ctrl+A selects what the field already holds, so the first letter replaces it instead of
    // being added to it.
    Teclear(ventana, Qt::Key_A, Qt::ControlModifier);
    for (const QChar letra : texto) {
        // La ventana pudo cerrarse con una tecla anterior.
        if (QGuiApplication::focusWindow() != ventana) {
            return;
        }
        // The key code is worked out from the letter, 's' giving Key_A + 18, which is Key_S. This
        // holds only for A to Z and the space, so new entries in Textos must keep to those.
        // Capitals travel in the text, without Shift.
        Teclear(ventana,
                letra == ' ' ? Qt::Key_Space : Qt::Key_A + (letra.toUpper().unicode() - 'A'),
                Qt::NoModifier, QString(letra));
    }
}

// Data below 200 names a cell: 199 is grid 1, with 9 for both coordinates. From 200 on it names
// one of eight borders, four per grid, repeating every 8: 203 is the right border of grid 0, so
// column 9, and 204 is the top border of grid 1, so row 0.
Camino CaminoDe(int dato) {
    constexpr int Celdas = 100;
    if (dato < 2 * Celdas) {
        return Camino{dato / Celdas, (dato % Celdas) / 10, dato % 10};
    }
    const int borde = (dato - 2 * Celdas) % 8;
    const int lado = borde % 4;
    Camino camino{borde / 4};
    // Arriba y abajo llevan a la fila del borde; izquierda y derecha, a la columna.
    (lado < 2 ? camino.fila : camino.columna) = lado % 2 == 0 ? 0 : 9;
    // Lados must keep the order up, down, left, right, because the row or column chosen above
    // assumes it.
    camino.contra = Lados[static_cast<std::size_t>(lado)];
    return camino;
}

// Inverse of the lookup in Lados; a key that is not in it gives -1.
int LadoDe(Qt::Key flecha) {
    for (std::size_t lado = 0; lado < Lados.size(); ++lado) {
        if (Lados[lado] == flecha) {
            return static_cast<int>(lado);
        }
    }
    return -1;
}

// The palettes are built on the first call and live until the process ends, so the returned
// reference stays valid.
const QPalette& PaletaDe(int dato) {
    static const std::array<QPalette, 4> paletas{
        ui::PaletaClara(), prueba::PaletaDe(prueba::BreezeOscuro),
        prueba::PaletaDe(prueba::AdwaitaOscuro), prueba::PaletaDe(prueba::AdwaitaClaro)};
    return paletas[static_cast<std::size_t>(dato) % paletas.size()];
}

} // namespace zefrona::robustez::ventana
