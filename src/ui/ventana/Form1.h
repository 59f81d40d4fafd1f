#pragma once

#include "ControlesForm1.h"
#include "ControlesQt.h"
#include "game/BombaEventos.h"
#include "game/CajaMensajes.h"
#include "game/FuenteAzar.h"
#include "game/Partida.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace zefrona::ui {

// La ventana del juego. Es pasiva: cada evento de un control va a su manejador, que llama al de
// la partida y después copia la vista a los controles. Las reglas viven en la partida.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    // Lo que la ventana usa de fuera; lo que falte se llena con lo de verdad. Las pruebas ponen
    // un azar de semilla fija y cajas que se anotan en vez de esperar.
    struct Piezas {
        std::unique_ptr<FuenteAzar> azar;        // sin él, el generador del programa
        std::unique_ptr<CajaMensajes> cajas;     // sin ellas, cajas modales sobre la ventana
        std::unique_ptr<BombaEventos> bomba;     // sin ella, la cola de eventos de Qt
        std::function<double()> reloj;           // segundos desde la medianoche, para la semilla
        std::function<void()> terminar;          // sin él, cierra todas las ventanas y sale
        std::optional<std::string> codigoTrucos; // sin él, el del entorno o el de siempre
    };

    explicit Form1(Piezas piezas = {}, QWidget* padre = nullptr);
    ~Form1() override;

    // La deja lista para aparecer enseguida, con sus controles pulidos y su ventana del sistema
    // creada, sin cargarla: la carga (la semilla, Timer1) corre al mostrarla por primera vez.
    void Preparar();

    const Partida& Juego() const { return *partida_; }
    ventana::ControlesForm1& Controles() { return controles_; }
    const ventana::ControlesForm1& Controles() const { return controles_; }

    // El único lugar donde la vista del juego pasa a los controles.
    void Refrescar();

    // Manejadores de eventos de la ventana, uno por evento.
    void TickTimer1();
    void TickTimer2();
    void NuevaPartida(); // cmdReset y "Reiniciar"
    void Salir();        // "Salir" (F4) y el cierre de la ventana
    void ClickOpcion(int numero);
    void ClickCeldaMaquina(int celda); // Label1
    void ClickCeldaJugador(int celda); // Label2
    void ClickMisBarcos();             // Label4
    void ElegirTrucos();               // "Trucos"
    void ClickEnter();                 // Command1
    void ElegirAyuda();                // F1
    void ElegirEvolucion();            // F8
    void ElegirAcerca();               // F12

signals:
    // Tras cada Refrescar: quien agregue algo a la ventana se pone al día aquí.
    void VistaMostrada();

protected:
    void showEvent(QShowEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void Conectar();
    void CargarVentana();
    void Centrar();
    // Refresca y, si la partida terminó el programa, cierra todo.
    void Actualizar();
    void Terminar();

    ventana::ControlesForm1 controles_;
    std::unique_ptr<ventana::ControlesQt> casillas_;
    std::unique_ptr<FuenteAzar> azar_;
    std::unique_ptr<CajaMensajes> cajas_;
    std::unique_ptr<BombaEventos> bomba_;
    std::function<double()> reloj_;
    std::function<void()> terminar_;
    std::unique_ptr<Partida> partida_;
    // Hijos de la ventana que leen la partida y los controles: se borran en ~Form1, antes que
    // ellos, y no con los demás hijos, que Qt borra después de los miembros.
    QObject* cursor_ = nullptr;
    QObject* accesibilidad_ = nullptr;
    bool cargada_ = false;
    bool terminando_ = false;
};

} // namespace zefrona::ui
