#pragma once

// La ventana de verdad, Form1 sin pantalla, alimentada con una cola de eventos que llegan como
// el ratón y el teclado de una persona. Las cajas son las modales de Qt, cada una con su propio
// bucle de eventos: cuando una se abre, la corrida sigue desde adentro, entrega los eventos
// anidados que le tocan y la responde; lo mismo en cada bombeo de la cola. Tras cada evento,
// a cualquier nivel, comprueba las reglas de la partida y las de la ventana (ReglasDeVentana.h).
//
// Como en la corrida de la partida, nivel 0 es un evento que llega sin ningún manejador en
// marcha, y uno de nivel n > 0 llega en la primera caja o bombeo que se abra a profundidad n o
// menos mientras él sigue primero en la cola. Una caja sin más eventos para ella se responde con
// Intro, Escape, el Intro del teclado numérico o su botón de cierre, por turno.
#include "Alcance.h"
#include "EventoVentana.h"
#include "ReglasDeVentana.h"
#include "robustez/ColaDeEventos.h"
#include "robustez/Corrida.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QTimer;
class QWidget;

namespace zefrona::ui {
class Form1;
}

namespace zefrona::robustez::ventana {

// Lo que cuesta mucho y el fuzzer hace solo en una de cada tantas entradas: probar F4 en un
// proceso hijo (los eventos Sondeo) y pintar la ventana entera al final.
struct Costosas {
    bool sondear = true;
    bool pintar = true;
};

struct CuentasVentana {
    std::uint64_t eventos = 0;  // entregados desde arriba
    std::uint64_t anidados = 0; // entregados dentro de una caja o de un bombeo
    std::uint64_t cajas = 0;    // cajas modales abiertas y respondidas
    std::uint64_t bombeos = 0;
    std::uint64_t ganadas = 0;      // partidas llegadas a un ganador
    std::uint64_t salidas = 0;      // con F4, "Salir" o el cierre de la ventana
    std::uint64_t sondeos = 0;      // F4 probado en un proceso hijo
    std::uint64_t finalesConF4 = 0; // corridas terminadas con F4, en este proceso
    Alcance alcance;

    CuentasVentana& operator+=(const CuentasVentana& otras);
};

class CorridaVentana {
public:
    static constexpr std::string_view Codigo = "so calm";

    // Pide una QApplication. El azar de la partida sale de un generador de semilla fija; la
    // ventana ya está a la vista, cargada y con el teclado. Sin sondear, los eventos Sondeo no
    // hacen nada.
    explicit CorridaVentana(std::uint64_t semillaJuego, Costosas costosas = {});
    ~CorridaVentana();
    CorridaVentana(const CorridaVentana&) = delete;
    CorridaVentana& operator=(const CorridaVentana&) = delete;

    // Entrega la secuencia entera y la persona se va con F4 o cerrando la ventana, según la
    // semilla; para en la primera regla rota.
    std::optional<Falla> Repetir(const Secuencia& secuencia);

    // Entrega eventos de arriba hasta el límite, pidiendo un trozo nuevo cada vez que la cola se
    // vacía, y la persona se va como en Repetir. Lo anotado se repite igual con Repetir.
    using Reponer = std::function<Secuencia(const CorridaVentana&)>;
    std::optional<Falla> Explorar(std::size_t eventosDeArriba, const Reponer& reponer);

    const Secuencia& Anotados() const { return cola_.Anotados(); }
    const CuentasVentana& cuentas() const { return cuentas_; }
    const Partida& Juego() const;
    bool Horizontal() const; // "Horizontal" tildada
    bool Salio() const { return terminadas_ > 0; }
    // El dato de Clic que apunta al control con ese nombre de objeto; -1 si no está a la vista.
    int BlancoDe(const QString& nombre) const;

private:
    class Bomba;
    class Vigia;
    struct Foto {
        EstadoJuego estado;
        VistaJuego vista;
    };

    std::optional<Falla> Correr(std::size_t eventosDeArriba, const Reponer* reponer);
    void Entregar(const Evento& evento);
    void EntregarAnidados(bool soloTemporizadores, const QWidget* caja);
    void AlAbrirCaja(QPointer<QWidget> caja);
    void AlBombear(bool soloTemporizadores);
    void AlTerminar();
    void ContarLlamada();
    void Responder(QWidget& caja);
    void Tic(QTimer* timer);
    void Llamar(int dato);
    void Activar(int dato);
    void CerrarVentana(int dato);
    void Caminar(int dato);
    int CeldaConFoco(int& rejilla) const;
    void AnotarAlcance();
    void Sondear();
    [[noreturn]] void SondearEnElHijo();
    std::vector<std::string> SalirConF4(); // las reglas que rompe
    void TerminarAlFinal();
    void CerrarAlFinal();
    QWidget* CuadroAcerca() const;
    QWidget* CajaDeArriba() const;
    void ComprobarAnidado();
    void ComprobarEnReposo();
    void ComprobarTrasSalir(bool enReposo);
    void ComprobarLector(bool arbolEntero, std::vector<std::string>& rotas);
    void ComprobarAlFinal();
    void Pintar();
    void Comprobar(std::vector<std::string> rotas);
    void Fallar(std::string regla);

    std::unique_ptr<QWidget> ajena_; // una ventana de otro programa, para llevarle el teclado
    std::unique_ptr<Vigia> vigia_;
    std::unique_ptr<ui::Form1> ventana_;
    std::unique_ptr<ControlesPorNombre> c_;
    std::uint64_t semilla_;
    Costosas costosas_;

    ColaDeEventos<Evento> cola_;
    int profundidad_ = 0;                  // eventos en marcha
    std::vector<QPointer<QWidget>> cajas_; // las modales abiertas, la de arriba al final
    bool entregandoEntrada_ = false;       // un evento del ratón o del teclado en marcha
    bool cortando_ = false;                // tras una falla: las cajas se responden y nada más
    bool ganada_ = false;
    int terminadas_ = 0;
    std::uint64_t llamadasDelEvento_ = 0; // cajas y bombeos desde el último evento de arriba
    std::optional<Foto> alSalir_;
    // Lo que el lector leyó la última vez en las celdas: se lee de nuevo cuando cambia la vista
    // o el foco, que es lo único de lo que depende.
    std::optional<VistaJuego> leida_;
    const QWidget* focoLeido_ = nullptr;
    std::set<std::array<QString, 4>> vacias_; // ver QueLeer
    bool trucosALaVista_ = false;
    std::optional<Falla> falla_;
    CuentasVentana cuentas_;
};

} // namespace zefrona::robustez::ventana
