#include "CorridaVentana.h"

#include "Dobles.h"
#include "Entradas.h"
#include "Invariantes.h"
#include "robustez/BucleDeArriba.h"
#include "ui/comun/BombaQt.h"
#include "ui/ventana/CursorTeclado.h"
#include "ui/ventana/Form1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QTimerEvent>
#include <QWidget>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace zefrona::robustez::ventana {

namespace {

// Un evento que abre más cajas o bombea más veces que esto no termina (como en la corrida de la
// partida: la peor búsqueda legítima queda muy por debajo).
constexpr std::uint64_t LimiteDeLlamadas = 20'000;

// El árbol accesible entero se recorre al final de cada corrida y, entre tanto, una vez cada
// tantos eventos de arriba: recorrerlo lleva más que todo lo demás junto.
constexpr std::uint64_t ArbolCada = 32;
constexpr std::uint64_t CajaPintadaCada = 8;

// Lo que F4 deja tras de sí, y el código con que sale el proceso hijo que rompe la primera (el
// siguiente, la segunda...).
constexpr std::array<std::string_view, 3> ReglasDeF4{
    "F4 termina el programa una vez",
    "tras F4 no late ningún temporizador",
    "tras F4 no queda ninguna ventana del juego a la vista",
};
constexpr int SalidaDeLaRegla = 10;

// Una semilla de cada tantas termina la corrida cerrando la ventana en vez de con F4.
constexpr std::uint64_t CerrarCada = 4;

// Tab pasa por las casillas, las opciones y las dos rejillas: con esto llega a cualquiera.
constexpr int TabsHastaUnaRejilla = 24;
// Una flecha por paso: de una esquina a la opuesta son dieciocho.
constexpr int PasosHastaUnaCelda = 2 * 10;

int Rejilla(Flota bando) {
    return bando == Flota::Maquina ? 0 : 1;
}

// La clase de una caja para contar cuáles se abrieron: su clase de Qt, su título y su ícono.
std::string ClaseDeCaja(const QWidget& caja) {
    QString clase = QString::fromLatin1(caja.metaObject()->className());
    if (!caja.objectName().isEmpty()) {
        clase += QStringLiteral(" ") + caja.objectName();
    }
    clase += QStringLiteral(" \"") + caja.windowTitle() + QStringLiteral("\"");
    if (const auto* mensaje = qobject_cast<const QMessageBox*>(&caja)) {
        clase += QStringLiteral(" ícono %1").arg(static_cast<int>(mensaje->icon()));
    }
    return clase.toStdString();
}

// Lo que se asienta tras cada evento, como lo haría el bucle de eventos antes de la próxima mano
// de la persona: activaciones, focos y lo que Qt dejó en la cola.
//
// Y lo que haría el escritorio: cuando ninguna ventana tiene el teclado (se cerró la que lo
// tenía), se lo da a la de arriba, la caja modal o la del juego.
void Asentar(QWidget* juego) {
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        QCoreApplication::processEvents();
        if (QGuiApplication::focusWindow() == nullptr) {
            QWidget* arriba = QApplication::activeModalWidget();
            arriba = arriba ? arriba : juego;
            if (arriba && arriba->isVisible()) {
                arriba->activateWindow();
            }
        }
    }
}

// Una caja que ya no espera respuesta, aunque su bucle aún no haya vuelto.
bool Abierta(const QWidget* caja) {
    return caja && caja->isVisible();
}

} // namespace

CuentasVentana& CuentasVentana::operator+=(const CuentasVentana& otras) {
    eventos += otras.eventos;
    anidados += otras.anidados;
    cajas += otras.cajas;
    bombeos += otras.bombeos;
    ganadas += otras.ganadas;
    salidas += otras.salidas;
    sondeos += otras.sondeos;
    finalesConF4 += otras.finalesConF4;
    alcance += otras.alcance;
    return *this;
}

// La bomba de verdad, con la corrida entregando antes los eventos anidados que le tocan.
class CorridaVentana::Bomba final : public BombaEventos {
public:
    explicit Bomba(CorridaVentana& corrida) : corrida_(corrida) {}
    void ProcesarPendientes(bool soloTemporizadores) override {
        corrida_.AlBombear(soloTemporizadores);
        qt_.ProcesarPendientes(soloTemporizadores);
    }

private:
    CorridaVentana& corrida_;
    ui::BombaQt qt_;
};

// Mira toda la aplicación: cuando una caja modal aparece, la corrida sigue desde dentro de su
// bucle, en cuanto el bucle empieza; y ninguna casilla cambia si no es por la mano de la persona.
class CorridaVentana::Vigia final : public QObject {
public:
    explicit Vigia(CorridaVentana& corrida) : corrida_(corrida) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Show) {
            auto* ventana = qobject_cast<QWidget*>(objeto);
            if (ventana && ventana->isWindow() && ventana->isModal()) {
                QMetaObject::invokeMethod(
                    this, [this, caja = QPointer<QWidget>(ventana)] { corrida_.AlAbrirCaja(caja); },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    CorridaVentana& corrida_;
};

CorridaVentana::CorridaVentana(std::uint64_t semillaJuego, Costosas costosas)
    : semilla_(semillaJuego), costosas_(costosas) {
    QApplication::setPalette(PaletaDe(0));
    SoltarTodo(nullptr);
    ajena_ = std::make_unique<QWidget>();
    ajena_->setWindowTitle(QStringLiteral("Otro programa"));
    ajena_->resize(200, 100);
    ajena_->show();
    vigia_ = std::make_unique<Vigia>(*this);

    ui::Form1::Piezas piezas;
    piezas.azar = std::make_unique<prueba::AzarConGuion>(semillaJuego);
    piezas.bomba = std::make_unique<Bomba>(*this);
    piezas.reloj = [] { return 0.0; };
    piezas.terminar = [this] { AlTerminar(); };
    piezas.codigoTrucos = std::string(Codigo);
    ventana_ = std::make_unique<ui::Form1>(std::move(piezas));
    c_ = std::make_unique<ControlesPorNombre>(*ventana_);
    // Los temporizadores laten solo cuando la corrida da un tic: nunca por el reloj.
    for (QTimer* timer : {c_->Timer1, c_->Timer2}) {
        timer->setInterval(std::numeric_limits<int>::max());
    }
    for (QCheckBox* casilla : {c_->Check1, c_->Check2, c_->chkDificultad}) {
        QObject::connect(casilla, &QCheckBox::toggled, vigia_.get(), [this] {
            if (!entregandoEntrada_) {
                Fallar("una casilla cambia solo cuando la persona la tilda");
            }
        });
    }
    // Hasta dónde llega el cursor: cada celda a la que llega y cada borde contra el que choca.
    if (auto* cursor = ventana_->findChild<ui::ventana::CursorTeclado*>()) {
        QObject::connect(cursor, &ui::ventana::CursorTeclado::Llega, vigia_.get(),
                         [this](Flota bando, int celda, Llegada) {
                             cuentas_.alcance.celdas[Rejilla(bando)].set(celda);
                         });
        QObject::connect(cursor, &ui::ventana::CursorTeclado::ContraElBorde, vigia_.get(),
                         [this](Flota bando, int celda, Llegada llegada) {
                             // Una flecha de arriba abajo choca arriba en la fila 0 y abajo en la
                             // 9; una de lado, a la izquierda en la columna 0.
                             const bool vertical = llegada == Llegada::PorLaColumna;
                             const int linea = vertical ? celda / 10 : celda % 10;
                             const int lado = (vertical ? 0 : 2) + (linea == 0 ? 0 : 1);
                             cuentas_.alcance.bordes.set(
                                 static_cast<std::size_t>(4 * Rejilla(bando) + lado));
                         });
    }
    // La ventana se pinta entera al final de la corrida, no tras cada evento: pintarla lleva
    // tanto como todo lo demás que hace un evento. Las cajas, una de cada tantas.
    ventana_->setUpdatesEnabled(false);
    ventana_->show();
    ventana_->activateWindow();
    Asentar(ventana_.get());
}

CorridaVentana::~CorridaVentana() {
    cortando_ = true;
    CerrarAlFinal();
    SoltarTodo(nullptr);
    c_.reset();
    ventana_.reset();
    vigia_.reset();
    ajena_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const Partida& CorridaVentana::Juego() const {
    return ventana_->Juego();
}

bool CorridaVentana::Horizontal() const {
    return c_->Check1->isChecked();
}

int CorridaVentana::BlancoDe(const QString& nombre) const {
    auto* control = qobject_cast<QWidget*>(c_->PorNombre(nombre));
    if (!control || !control->isVisible()) {
        return -1;
    }
    const Blanco buscado = ventana::BlancoDe(*control);
    const auto blancos = Blancos(*ventana_);
    for (std::size_t i = 0; i < blancos.size(); ++i) {
        if (blancos[i].ventana == buscado.ventana && blancos[i].punto == buscado.punto) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::optional<Falla> CorridaVentana::Repetir(const Secuencia& secuencia) {
    cola_.Agregar(secuencia);
    return Correr(secuencia.size(), nullptr);
}

std::optional<Falla> CorridaVentana::Explorar(std::size_t eventosDeArriba, const Reponer& reponer) {
    return Correr(eventosDeArriba, &reponer);
}

std::optional<Falla> CorridaVentana::Correr(std::size_t eventosDeArriba, const Reponer* reponer) {
    std::function<Secuencia()> pedir;
    if (reponer != nullptr) {
        pedir = [&] { return (*reponer)(*this); };
    }
    BucleDeArriba(
        cola_, eventosDeArriba, falla_, pedir, [this] { return Salio(); },
        [this](const Evento& evento) {
            ++cuentas_.eventos;
            llamadasDelEvento_ = 0;
            Entregar(evento);
            Asentar(ventana_.get());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (!falla_) {
                ComprobarEnReposo();
            }
        });
    if (!falla_) {
        ComprobarAlFinal();
    }
    if (!falla_) {
        TerminarAlFinal();
    }
    return falla_;
}

void CorridaVentana::TerminarAlFinal() {
    // Al final de la corrida la persona se va: con F4 o, en una semilla de cada tantas, cerrando
    // la ventana. F4 aquí, en este proceso, prueba la salida desde el estado en que terminó cada
    // corrida sin pagar la copia del proceso que cuesta probarla en medio (ver Sondear).
    if (Salio() || !ventana_) {
        return;
    }
    if (semilla_ % CerrarCada == 0) {
        CerrarAlFinal();
        return;
    }
    ++cuentas_.finalesConF4;
    cortando_ = true;
    cola_.Vaciar();
    std::vector<std::string> rotas = SalirConF4();
    cortando_ = falla_.has_value(); // una regla rota en medio ya cortó la corrida
    if (!falla_) {
        Comprobar(std::move(rotas));
    }
    if (!falla_) {
        ComprobarTrasSalir(true);
    }
}

void CorridaVentana::CerrarAlFinal() {
    // Al final de la corrida la persona cierra la ventana: el programa termina limpio.
    if (!Salio() && ventana_) {
        ventana_->close();
        Asentar(ventana_.get());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (!falla_ && !cortando_) {
            ComprobarTrasSalir(true);
        }
    }
}

void CorridaVentana::Entregar(const Evento& e) {
    ++profundidad_;
    const bool entrada = entregandoEntrada_;
    entregandoEntrada_ = EsDeLaPersona(e.tipo);
    const auto blanco = [this](int dato) -> std::optional<Blanco> {
        const auto blancos = Blancos(*ventana_);
        if (blancos.empty()) {
            return std::nullopt;
        }
        return blancos[static_cast<std::size_t>(dato) % blancos.size()];
    };
    switch (e.tipo) {
    case Tipo::ClicJugador:
        Clic(ventana::BlancoDe(*c_->Label2[static_cast<std::size_t>(e.dato) % 100]));
        break;
    case Tipo::ClicMaquina:
        Clic(ventana::BlancoDe(*c_->Label1[static_cast<std::size_t>(e.dato) % 100]));
        break;
    case Tipo::Clic:
        if (const auto b = blanco(e.dato)) {
            Clic(*b);
        }
        break;
    case Tipo::DobleClic:
        if (const auto b = blanco(e.dato)) {
            DobleClic(*b);
        }
        break;
    case Tipo::Apretar:
        if (const auto b = blanco(e.dato)) {
            Apretar(*b);
        }
        break;
    case Tipo::Soltar:
        if (const auto b = blanco(e.dato)) {
            Soltar(*b);
        }
        break;
    case Tipo::ClicDerecho:
        if (const auto b = blanco(e.dato)) {
            Clic(*b, Boton::Derecho);
        }
        break;
    case Tipo::ClicEnPunto:
        Clic(PuntoDeLaRed(*ventana_, e.dato));
        break;
    case Tipo::Tecla:
        Pulsar(TeclaDe(e.dato));
        break;
    case Tipo::Escribir:
        Escribir(TextoDe(e.dato));
        break;
    case Tipo::Caminar:
        Caminar(e.dato);
        break;
    case Tipo::Foco:
        Activar(e.dato);
        break;
    case Tipo::Cerrar:
        CerrarVentana(e.dato);
        break;
    case Tipo::Tema:
        QApplication::setPalette(PaletaDe(e.dato));
        break;
    case Tipo::Tic1:
        Tic(c_->Timer1);
        break;
    case Tipo::Tic2:
        Tic(c_->Timer2);
        break;
    case Tipo::Llamar:
        Llamar(e.dato);
        break;
    case Tipo::Sondeo:
        if (profundidad_ == 1 && costosas_.sondear) {
            Sondear();
        }
        break;
    }
    entregandoEntrada_ = entrada;
    --profundidad_;
}

void CorridaVentana::Tic(QTimer* timer) {
    // Un temporizador parado no da tics; uno que late, da el suyo como lo da Qt.
    if (timer->isActive()) {
        QTimerEvent tic(timer->timerId());
        QCoreApplication::sendEvent(timer, &tic);
    }
}

void CorridaVentana::Llamar(int dato) {
    // Las entradas públicas que el juego ofrece en cualquier momento; "Salir", de tanto en tanto.
    switch (dato % 16) {
    case 0:
    case 1:
    case 2:
        ventana_->NuevaPartida();
        break;
    case 3:
    case 4:
    case 5:
        ventana_->ElegirTrucos();
        break;
    case 6:
    case 7:
    case 8:
        ventana_->ElegirAyuda();
        break;
    case 9:
    case 10:
    case 11:
        ventana_->ElegirEvolucion();
        break;
    case 15:
        // "Salir" llega por el menú, F4 o el cierre de la ventana del juego, y una caja abierta
        // los bloquea a los tres (ver SalirConUnaCaja_test): con una, la persona no llega.
        if (QApplication::activeModalWidget() == nullptr) {
            ventana_->Salir();
        }
        break;
    default:
        ventana_->ElegirAcerca();
        break;
    }
}

QWidget* CorridaVentana::CuadroAcerca() const {
    for (QWidget* ventana : VentanasDelJuego(*ventana_)) {
        if (ventana->objectName() == QStringLiteral("frmAbout")) {
            return ventana;
        }
    }
    return nullptr;
}

QWidget* CorridaVentana::CajaDeArriba() const {
    for (auto caja = cajas_.rbegin(); caja != cajas_.rend(); ++caja) {
        if (Abierta(*caja)) {
            return *caja;
        }
    }
    return nullptr;
}

void CorridaVentana::Activar(int dato) {
    // Como el escritorio: la ventana que la persona elige recibe el teclado, aunque una caja la
    // bloquee; la caja verá qué hacer.
    const std::array<QWidget*, 4> ventanas{ventana_.get(), CuadroAcerca(), CajaDeArriba(),
                                           ajena_.get()};
    QWidget* elegida = ventanas[static_cast<std::size_t>(dato) % ventanas.size()];
    if (Abierta(elegida)) {
        elegida->activateWindow();
    }
}

void CorridaVentana::CerrarVentana(int dato) {
    const std::array<QWidget*, 3> ventanas{CajaDeArriba(), CuadroAcerca(), ventana_.get()};
    QWidget* elegida = ventanas[static_cast<std::size_t>(dato) % ventanas.size()];
    QWidget* modal = QApplication::activeModalWidget();
    // Qt no deja cerrar una ventana que una caja modal bloquea.
    if (Abierta(elegida) && (!modal || modal == elegida)) {
        elegida->close();
    }
}

int CorridaVentana::CeldaConFoco(int& rejilla) const {
    int celda = -1;
    rejilla = c_->RejillaDe(QApplication::focusWidget(), celda);
    return rejilla < 0 ? -1 : celda;
}

void CorridaVentana::Caminar(int dato) {
    // Como una persona con el teclado: Tab hasta la rejilla y flechas hasta la celda, primero
    // por la columna y después por la fila. Con una caja arriba o el teclado en otro programa,
    // las teclas no son para la ventana del juego: el camino se corta.
    const Camino camino = CaminoDe(dato);
    const auto enElJuego = [this] {
        return QGuiApplication::focusWindow() == ventana_->windowHandle();
    };
    int rejilla = -1;
    for (int tab = 0; tab < TabsHastaUnaRejilla && enElJuego(); ++tab) {
        if (CeldaConFoco(rejilla) >= 0 && rejilla == camino.rejilla) {
            break;
        }
        Pulsar({Qt::Key_Tab, Qt::NoModifier});
    }
    for (int paso = 0; paso < PasosHastaUnaCelda && enElJuego(); ++paso) {
        const int celda = CeldaConFoco(rejilla);
        if (celda < 0 || rejilla != camino.rejilla) {
            return;
        }
        const int fila = camino.fila < 0 ? celda / 10 : camino.fila;
        const int columna = camino.columna < 0 ? celda % 10 : camino.columna;
        Qt::Key flecha = Qt::Key_unknown;
        if (fila != celda / 10) {
            flecha = fila < celda / 10 ? Qt::Key_Up : Qt::Key_Down;
        } else if (columna != celda % 10) {
            flecha = columna < celda % 10 ? Qt::Key_Left : Qt::Key_Right;
        } else {
            break;
        }
        Pulsar({flecha, Qt::NoModifier});
    }
    if (camino.contra != Qt::Key_unknown && enElJuego()) {
        Pulsar({camino.contra, Qt::NoModifier});
    }
}

void CorridaVentana::AlAbrirCaja(QPointer<QWidget> caja) {
    if (!Abierta(caja)) {
        return;
    }
    ++cuentas_.cajas;
    ++cuentas_.alcance.cajas[ClaseDeCaja(*caja)];
    if (cuentas_.cajas % CajaPintadaCada != 0) {
        caja->setUpdatesEnabled(false);
    }
    cajas_.push_back(caja);
    if (Salio()) {
        Fallar("tras salir no se abre ninguna caja");
    }
    ContarLlamada();
    if (!cortando_) {
        Asentar(ventana_.get());
        ComprobarAnidado();
        EntregarAnidados(false, caja);
    }
    if (Abierta(caja)) {
        Responder(*caja);
    }
    cajas_.pop_back();
}

void CorridaVentana::Responder(QWidget& caja) {
    // Como una persona: de una manera por turno y, si la caja sigue ahí (Escape con el botón del
    // ratón apretado sobre OK solo suelta el botón, como en Qt), suelta el ratón y prueba otra.
    QPointer<QWidget> respondida(&caja);
    for (std::uint64_t intento = 0; intento < 4 && Abierta(respondida); ++intento) {
        if (intento > 0) {
            SoltarTodo(respondida);
        }
        switch ((cuentas_.cajas + intento) % 4) {
        case 0:
            PulsarEn(respondida->windowHandle(), {Qt::Key_Return, Qt::NoModifier});
            break;
        case 1:
            PulsarEn(respondida->windowHandle(), {Qt::Key_Escape, Qt::NoModifier});
            break;
        case 2:
            PulsarEn(respondida->windowHandle(), {Qt::Key_Enter, Qt::KeypadModifier});
            break;
        default:
            respondida->close();
            break;
        }
    }
    if (Abierta(respondida)) {
        Fallar("una caja se cierra con Intro, Escape o su botón de cierre");
        if (auto* dialogo = qobject_cast<QDialog*>(respondida)) {
            dialogo->done(QDialog::Rejected);
        }
    }
}

void CorridaVentana::AlBombear(bool soloTemporizadores) {
    ++cuentas_.bombeos;
    ContarLlamada();
    if (!cortando_) {
        EntregarAnidados(soloTemporizadores, nullptr);
    }
}

void CorridaVentana::ContarLlamada() {
    if (++llamadasDelEvento_ > LimiteDeLlamadas) {
        Fallar("un manejador no termina: abre cajas o bombea sin fin");
    }
}

void CorridaVentana::EntregarAnidados(bool soloTemporizadores, const QWidget* caja) {
    while (!falla_ && !cola_.Vacia()) {
        const Evento siguiente = cola_.Primero();
        if (siguiente.tipo == Tipo::Sondeo || siguiente.nivel < profundidad_ ||
            (soloTemporizadores && !EsTemporizador(siguiente.tipo))) {
            return; // llegará más tarde, a su nivel
        }
        // Tras responder la caja, lo que sigue llega cuando su bucle vuelva.
        if (caja && !Abierta(caja)) {
            return;
        }
        cola_.Sacar();
        ++cuentas_.anidados;
        Entregar(siguiente);
        if (!falla_) {
            Asentar(ventana_.get());
            ComprobarAnidado();
        }
    }
}

void CorridaVentana::AlTerminar() {
    ++terminadas_;
    ++cuentas_.salidas;
    if (terminadas_ == 1) {
        alSalir_ = Foto{Juego().Estado(), Juego().Vista()};
    } else {
        Fallar("el programa termina una sola vez");
    }
    // Lo que hace el programa al terminar, menos dejar el bucle de eventos, que aquí no corre.
    QApplication::closeAllWindows();
}

void CorridaVentana::Sondear() {
    if (Salio() || !cajas_.empty()) {
        return;
    }
    ++cuentas_.sondeos;
    std::fflush(nullptr);
    const pid_t hijo = fork();
    if (hijo == 0) {
        SondearEnElHijo();
    }
    int estado = 0;
    pid_t esperado = -1;
    // Una señal (la alarma con que libFuzzer mide el tiempo) puede cortar la espera.
    do {
        esperado = hijo < 0 ? hijo : waitpid(hijo, &estado, 0);
    } while (esperado < 0 && hijo >= 0 && errno == EINTR);
    if (esperado != hijo || !WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
        // El hijo dice con su código de salida cuál de las reglas de F4 rompió, para que la falla
        // se llame igual que si F4 se pulsara aquí.
        const int rota = WIFEXITED(estado) ? WEXITSTATUS(estado) - SalidaDeLaRegla : -1;
        Fallar(esperado == hijo && rota >= 0 && rota < static_cast<int>(ReglasDeF4.size())
                   ? std::string(ReglasDeF4[static_cast<std::size_t>(rota)])
                   : "F4 termina el programa limpio desde cualquier estado");
    }
}

void CorridaVentana::SondearEnElHijo() {
    // Una copia del programa en este mismo momento: la persona vuelve a la ventana y pulsa F4.
    cortando_ = true;
    cola_.Vaciar();
    const std::vector<std::string> rotas = SalirConF4();
    c_.reset();
    ventana_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const std::string& regla : rotas) {
        std::fprintf(stderr, "En el hijo: %s\n", regla.c_str());
    }
    std::fflush(nullptr);
    if (rotas.empty()) {
        _exit(0);
    }
    const auto rota = std::find(ReglasDeF4.begin(), ReglasDeF4.end(), rotas.front());
    _exit(SalidaDeLaRegla + static_cast<int>(rota - ReglasDeF4.begin()));
}

std::vector<std::string> CorridaVentana::SalirConF4() {
    // La persona vuelve a la ventana del juego y pulsa F4. Si había un menú abierto (el de un
    // clic derecho en el código de los trucos, por ejemplo), el clic con que vuelve lo cierra,
    // como Qt cierra un menú cuando se hace clic fuera de él; si no, F4 le llegaría al menú.
    for (int menus = 0; menus < 8 && QApplication::activePopupWidget(); ++menus) {
        QApplication::activePopupWidget()->close();
    }
    ventana_->activateWindow();
    Asentar(ventana_.get());
    Pulsar({Qt::Key_F4, Qt::NoModifier});
    Asentar(ventana_.get());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::array<bool, ReglasDeF4.size()> cumplidas{
        terminadas_ == 1 && Juego().Terminado(),
        !c_->Timer1->isActive() && !c_->Timer2->isActive(),
        VentanasDelJuego(*ventana_).empty() && !QApplication::activeModalWidget(),
    };
    std::vector<std::string> rotas;
    for (std::size_t regla = 0; regla < ReglasDeF4.size(); ++regla) {
        if (!cumplidas[regla]) {
            rotas.emplace_back(ReglasDeF4[regla]);
        }
    }
    return rotas;
}

void CorridaVentana::ComprobarAnidado() {
    if (Salio()) {
        ComprobarTrasSalir(false);
        return;
    }
    std::vector<std::string> rotas = prueba::InvariantesEnTodoMomento(Juego());
    ReglasDeLaVista(*c_, Juego().Vista(), rotas);
    ComprobarLector(false, rotas);
    ReglasDelCursor(*c_, rotas);
    ReglasDeLasCajas(*ventana_, cajas_, rotas);
    Comprobar(std::move(rotas));
}

void CorridaVentana::ComprobarEnReposo() {
    if (Salio()) {
        ComprobarTrasSalir(true);
        return;
    }
    std::vector<std::string> rotas = prueba::InvariantesRotas(Juego());
    ReglasDeLaVista(*c_, Juego().Vista(), rotas);
    ComprobarLector(cuentas_.eventos % ArbolCada == 0, rotas);
    ReglasDelCursor(*c_, rotas);
    ReglasDeLasCajas(*ventana_, cajas_, rotas);
    Comprobar(std::move(rotas));
    AnotarAlcance();
}

void CorridaVentana::AnotarAlcance() {
    const EstadoJuego& e = Juego().Estado();
    const bool ganada = e.JuegoTerminado;
    if (ganada && !ganada_) {
        ++cuentas_.ganadas;
        ++(e.AciertosJugador == CeldasDeFlota ? cuentas_.alcance.ganadasPorElJugador
                                              : cuentas_.alcance.ganadasPorLaMaquina);
    }
    ganada_ = ganada;
    int rejilla = -1;
    if (const int celda = CeldaConFoco(rejilla); celda >= 0) {
        cuentas_.alcance.celdas[static_cast<std::size_t>(rejilla)].set(
            static_cast<std::size_t>(celda));
    }
    // Los trucos muestran el tamaño de los barcos escondidos en celdas sin tirar.
    const VistaJuego& v = Juego().Vista();
    const bool trucos = std::any_of(v.Label1.begin(), v.Label1.end(), [](const VistaCelda& c) {
        return c.Fondo == Fondo::CaraBoton && !c.Texto.empty();
    });
    cuentas_.alcance.trucos += trucos && !trucosALaVista_ ? 1 : 0;
    trucosALaVista_ = trucos;
}

void CorridaVentana::ComprobarLector(bool arbolEntero, std::vector<std::string>& rotas) {
    // Lo que el lector lee en una celda sale de lo que la celda muestra y de si el foco llegó a
    // ella (las coordenadas que dice dependen de cómo llegó): se leen de nuevo las celdas que
    // cambiaron a la vista y las que el foco dejó o tomó. Todas, cada tanto y al final.
    const VistaJuego& vista = Juego().Vista();
    const QWidget* foco = QApplication::focusWidget();
    QueLeer que{arbolEntero, {}, &vacias_};
    if (!arbolEntero && leida_) {
        for (int k = 0; k < CeldasPorRejilla; ++k) {
            if (!(vista.Label1[k] == leida_->Label1[k])) {
                que.celdas.push_back(k);
            }
            if (!(vista.Label2[k] == leida_->Label2[k])) {
                que.celdas.push_back(CeldasPorRejilla + k);
            }
        }
        for (const QWidget* enfocada : {focoLeido_, foco}) {
            int celda = 0;
            const int rejilla = c_->RejillaDe(enfocada, celda);
            if (rejilla >= 0) {
                que.celdas.push_back(rejilla * CeldasPorRejilla + celda);
            }
        }
        if (que.celdas.empty()) {
            return;
        }
    }
    ReglasDelLector(*ventana_, *c_, que, rotas);
    leida_ = vista;
    focoLeido_ = foco;
}

void CorridaVentana::Pintar() {
    ventana_->setUpdatesEnabled(true);
    Asentar(ventana_.get());
    ventana_->setUpdatesEnabled(false);
}

void CorridaVentana::ComprobarAlFinal() {
    // Todo lo de cada evento y el árbol accesible entero, antes de que la persona cierre.
    if (Salio()) {
        return;
    }
    if (costosas_.pintar) {
        Pintar();
    }
    std::vector<std::string> rotas = prueba::InvariantesRotas(Juego());
    ReglasDeLaVista(*c_, Juego().Vista(), rotas);
    ComprobarLector(true, rotas);
    ReglasDelCursor(*c_, rotas);
    ReglasDeLasCajas(*ventana_, cajas_, rotas);
    Comprobar(std::move(rotas));
}

void CorridaVentana::ComprobarTrasSalir(bool enReposo) {
    std::vector<std::string> rotas;
    if (!Salio() || !alSalir_ || !(Juego().Estado() == alSalir_->estado) ||
        !(Juego().Vista() == alSalir_->vista)) {
        rotas.emplace_back("tras salir ningún manejador cambia nada");
    }
    if (c_->Timer1->isActive() || c_->Timer2->isActive()) {
        rotas.emplace_back("tras salir no late ningún temporizador");
    }
    if (enReposo && (!VentanasDelJuego(*ventana_).empty() || QApplication::activeModalWidget())) {
        rotas.emplace_back("tras salir no queda ninguna ventana del juego a la vista");
    }
    Comprobar(std::move(rotas));
}

void CorridaVentana::Comprobar(std::vector<std::string> rotas) {
    if (!rotas.empty()) {
        Fallar(rotas.front());
    }
}

void CorridaVentana::Fallar(std::string regla) {
    if (!falla_) {
        falla_ = Falla{std::move(regla), cola_.Consumidos()};
    }
    cortando_ = true;
}

} // namespace zefrona::robustez::ventana
