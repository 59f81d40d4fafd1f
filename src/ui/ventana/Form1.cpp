/*
 * Joins the game to its window. The constructor builds the controls, then the ports the game plays
 * through, then the game, and last the signals and the keyboard and screen reader helpers, since
 * each stage uses the earlier ones. An event that affects the game calls the matching method of
 * partida_ and then Actualizar, which copies the view to the controls, announces it with
 * VistaMostrada and ends the program if the game has finished. Loading the game waits until the
 * window is first shown.
 */
#include "Form1.h"

#include "Celda.h"
#include "CodigoTrucos.h"
#include "Colores.h"
#include "CrearControles.h"
#include "CursorTeclado.h"
#include "Geometria.h"
#include "Menus.h"
#include "MostrarVista.h"
#include "PuertosConRefresco.h"
#include "Rejilla.h"
#include "RotuloPulsable.h"
#include "game/Celdas.h"
#include "game/GeneradorAzar.h"
#include "palabras/DescripcionCelda.h"
#include "ui/acerca/frmAbout.h"
#include "ui/ayuda/Ayuda.h"
#include "ui/comun/BombaQt.h"
#include "ui/comun/CajaQt.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/IconoDelJuego.h"
#include "ui/lector/AccesibilidadCeldas.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QObject>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace zefrona::ui {

namespace {

using ventana::AreaCliente;
using ventana::Azul;

// El área cliente: azul, de tamaño fijo, con la letra de 8 puntos para la que se midieron los
// controles.
QWidget* CrearAreaCliente(QMainWindow& ventana) {
    auto* cliente = new QWidget(&ventana);
    cliente->setObjectName(QStringLiteral("areaCliente"));
    // A fixed client size, together with the layout constraint set in the constructor, keeps the
    // whole window from being resized.
    cliente->setFixedSize(AreaCliente.EnPixeles().size());
    QPalette paleta = cliente->palette();
    paleta.setColor(QPalette::Window, QColor(Azul));
    cliente->setPalette(paleta);
    // A plain child widget does not paint its own background by default; without this the blue in
    // the palette would not fill the area.
    cliente->setAutoFillBackground(true);
    cliente->setFont(LetraDeLosControles());
    return cliente;
}

// Los controles que el lector de pantalla nombra, tal como él los ve: rótulos.
lector::ControlesParaLeer ParaElLector(const ventana::ControlesForm1& c) {
    // Only pointers are copied, one by one so that each converts to the type the reader expects.
    // The widgets still belong to the window.
    lector::ControlesParaLeer l;
    std::copy(c.Label1.begin(), c.Label1.end(), l.Label1.begin());
    std::copy(c.Label2.begin(), c.Label2.end(), l.Label2.begin());
    l.Label3 = c.Label3;
    l.Picture1 = c.Picture1;
    l.Image1 = c.Image1;
    return l;
}

// Closing the windows brings the flow back through closeEvent and Salir while this is still
// running; the terminando_ flag stops that second pass. quit then leaves the event loop.
void TerminarPrograma() {
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

} // namespace

Form1::Form1(Piezas piezas, QWidget* padre) : QMainWindow(padre) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zefrona 1.6"));
    setWindowIcon(IconoDelJuego());
    // Borde fijo: menú de control, minimizar y cerrar; maximizar no se ofrece.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    QWidget* cliente = CrearAreaCliente(*this);
    setCentralWidget(cliente);
    controles_ = ventana::CrearControlesForm1(*cliente, *menuBar());
    // The window follows the size its layout asks for, the fixed client area plus the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Los atajos valen en toda la ventana, esté o no abierto su menú.
    for (QAction* accion : {controles_.menus.mnuSalir, controles_.menus.mnuAyuda,
                            controles_.menus.mnuEvolucion, controles_.menus.mnuAcerca}) {
        addAction(accion);
    }

    // The game is built from these objects by dereferencing them, so they must all exist before
    // partida_. They are also declared before it in the class, so they are destroyed after it.
    casillas_ = std::make_unique<ventana::ControlesQt>(*controles_.Check1, *controles_.Check2,
                                                       *controles_.chkDificultad);
    azar_ = piezas.azar ? std::move(piezas.azar) : std::make_unique<GeneradorAzar>();
    // This callback reads partida_, which is still null here, so nothing may invoke it until the
    // game has been built.
    const auto refrescar = [this] { Refrescar(); };
    auto cajas = piezas.cajas ? std::move(piezas.cajas) : std::make_unique<CajaQt>(this);
    cajas_ = std::make_unique<ventana::CajaConRefresco>(std::move(cajas), refrescar);
    auto bomba = piezas.bomba ? std::move(piezas.bomba) : std::make_unique<BombaQt>();
    bomba_ = std::make_unique<ventana::BombaConRefresco>(std::move(bomba), refrescar);
    // Both branches of the conditional need one common type, hence the explicit std::function
    // around the default.
    reloj_ =
        piezas.reloj ? std::move(piezas.reloj) : std::function<double()>(SegundosDesdeMedianoche);
    terminar_ =
        piezas.terminar ? std::move(piezas.terminar) : std::function<void()>(TerminarPrograma);
    std::string codigo = piezas.codigoTrucos ? *piezas.codigoTrucos : ventana::CodigoTrucos();
    partida_ =
        std::make_unique<Partida>(Puertos{*azar_, *cajas_, *bomba_, *casillas_}, std::move(codigo));
    // The handlers connected here use partida_, so this comes after it is created.
    Conectar();
    // Para jugar con un lector de pantalla o sin ratón.
    auto* cursor = new ventana::CursorTeclado(*this, controles_, [this](Flota bando, int celda) {
        bando == Flota::Maquina ? ClickCeldaMaquina(celda) : ClickCeldaJugador(celda);
    });
    // Qt runs slots in the order they were connected, so after each view the Tab stop is corrected
    // first and the reader is told second.
    connect(this, &Form1::VistaMostrada, cursor, &ventana::CursorTeclado::AlMostrarVista);
    auto* accesibilidad =
        new lector::AccesibilidadCeldas(ParaElLector(controles_), partida_->Vista(), *this);
    // With accesibilidad as the context object, the connection disappears when it is destroyed, so
    // the lambda cannot outlive it.
    connect(this, &Form1::VistaMostrada, accesibilidad,
            [cursor, accesibilidad] { accesibilidad->VistaMostrada(cursor->CeldaConFoco()); });
    // The cursor emits Llega before it moves the focus, so the reader side learns how the cell is
    // reached before the focus arrives.
    connect(cursor, &ventana::CursorTeclado::Llega, accesibilidad,
            &lector::AccesibilidadCeldas::Llega);
    connect(cursor, &ventana::CursorTeclado::SeFue, accesibilidad,
            &lector::AccesibilidadCeldas::SeFue);
    connect(cursor, &ventana::CursorTeclado::ContraElBorde, accesibilidad,
            &lector::AccesibilidadCeldas::ContraElBorde);
    cursor_ = cursor;
    accesibilidad_ = accesibilidad;
}

Form1::~Form1() {
    // The reader helper goes first because its connection uses the cursor. Deleting a child also
    // removes it from its parent's list, so Qt does not delete it again later.
    delete accesibilidad_;
    delete cursor_;
}

void Form1::Preparar() {
    ensurePolished();
    // Called for its side effect: asking for the native handle creates the system window. Nothing
    // is shown, so showEvent does not run yet.
    winId();
}

void Form1::Conectar() {
    auto& c = controles_;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        // The index is captured by value, so each cell keeps its own number after the loop ends.
        connect(c.Label1[k], &ventana::Celda::pulsado, this, [this, k] { ClickCeldaMaquina(k); });
        connect(c.Label2[k], &ventana::Celda::pulsado, this, [this, k] { ClickCeldaJugador(k); });
    }
    // The game numbers the options from 1: Option[0] sends 1 and Option[4] sends 5.
    for (int i = 0; i < static_cast<int>(c.Option.size()); ++i) {
        // clicked llega por el ratón y el teclado; las elecciones del programa las hace la
        // partida con el mismo manejador.
        connect(c.Option[i], &QRadioButton::clicked, this, [this, i] { ClickOpcion(i + 1); });
    }
    connect(c.Timer1, &QTimer::timeout, this, &Form1::TickTimer1);
    connect(c.Timer2, &QTimer::timeout, this, &Form1::TickTimer2);
    connect(c.cmdReset, &QPushButton::clicked, this, &Form1::NuevaPartida);
    connect(c.Label4, &ventana::RotuloPulsable::pulsado, this, &Form1::ClickMisBarcos);
    connect(c.Command1, &QPushButton::clicked, this, &Form1::ClickEnter);

    const auto& m = c.menus;
    connect(m.mnuReiniciar, &QAction::triggered, this, &Form1::NuevaPartida);
    connect(m.mnuSalir, &QAction::triggered, this, &Form1::Salir);
    connect(m.mnuAyuda, &QAction::triggered, this, &Form1::ElegirAyuda);
    connect(m.mnuEvolucion, &QAction::triggered, this, &Form1::ElegirEvolucion);
    connect(m.mnuAcerca, &QAction::triggered, this, &Form1::ElegirAcerca);
    connect(m.mnuCheats, &QAction::triggered, this, &Form1::ElegirTrucos);
}

// Shows the view without checking for the end of the program. The message box and event pump
// wrappers receive it as their callback, so it can run while a method of the game is still in
// progress.
void Form1::Refrescar() {
    ventana::MostrarVista(partida_->Vista(), controles_);
    emit VistaMostrada();
}

// Called once the game's method has returned. The view is shown before the check, so the final
// state reaches the controls before the program ends.
void Form1::Actualizar() {
    Refrescar();
    if (partida_->Terminado()) {
        Terminar();
    }
}

void Form1::Terminar() {
    if (terminando_) {
        return;
    }
    // Set before the call because the default terminar_ closes the windows, which leads back here
    // through closeEvent, Salir and Actualizar. Set afterwards, the calls would nest again.
    terminando_ = true;
    terminar_();
}

void Form1::showEvent(QShowEvent* evento) {
    QMainWindow::showEvent(evento);
    // Show events can arrive more than once, for example after hiding and showing the window, but
    // the game loads only on the first. The flag is raised before loading, so a show event during
    // the load does not start another.
    if (!cargada_) {
        cargada_ = true;
        Centrar();
        CargarVentana();
    }
}

// Centres within the space left free by taskbars and the like. A 700 by 600 window in a 1920 by
// 1040 area goes to x = (1920 - 700) / 2 = 610 and y = (1040 - 600) / 2 = 220. With no screen
// available the position is left alone.
void Form1::Centrar() {
    const QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen();
    if (pantalla) {
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        pantalla->availableGeometry()));
    }
}

void Form1::closeEvent(QCloseEvent* evento) {
    // Cerrar la ventana, con su botón o con Alt+F4, termina el programa igual que "Salir".
    evento->accept();
    Salir();
}

void Form1::CargarVentana() {
    // The clock is read at this moment, on first showing, and not when the window is constructed.
    partida_->CargarVentana(reloj_());
    Actualizar();
}

void Form1::TickTimer1() {
    partida_->TickTimer1();
    Actualizar();
}

void Form1::TickTimer2() {
    partida_->TickTimer2();
    Actualizar();
}

void Form1::NuevaPartida() {
    partida_->NuevaPartida();
    Actualizar();
}

void Form1::Salir() {
    partida_->Salir();
    Actualizar();
}

void Form1::ClickOpcion(int numero) {
    partida_->ClickOpcion(numero);
    Actualizar();
}

void Form1::ClickCeldaMaquina(int celda) {
    partida_->ClickCeldaMaquina(celda);
    Actualizar();
}

void Form1::ClickCeldaJugador(int celda) {
    partida_->ClickCeldaJugador(celda);
    Actualizar();
}

void Form1::ClickMisBarcos() {
    partida_->ClickMisBarcos();
    Actualizar();
}

void Form1::ElegirTrucos() {
    partida_->ElegirTrucos();
    Actualizar();
}

void Form1::ClickEnter() {
    // The text goes to the game as typed, encoded as UTF-8, with no trimming or change of case.
    partida_->ClickEnter(controles_.Text1->text().toStdString());
    Actualizar();
}

// Con el programa terminado no se abre nada más, aunque el pedido llegue tarde.
void Form1::ElegirAyuda() {
    if (!partida_->Terminado()) {
        // Goes through the same port as the game's messages, so boxes supplied in Piezas receive
        // the help too. The game's state does not change, so no Actualizar follows.
        MostrarAyuda(*cajas_);
    }
}

void Form1::ElegirEvolucion() {
    if (!partida_->Terminado()) {
        MostrarEvolucion(*cajas_);
    }
}

void Form1::ElegirAcerca() {
    if (!partida_->Terminado()) {
        // This dialog takes the window itself and does not pass through cajas_, so replacing the
        // boxes in Piezas does not replace it.
        frmAbout::Mostrar(this);
    }
}

} // namespace zefrona::ui
