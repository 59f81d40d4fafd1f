#pragma once

#include "BombaEventos.h"
#include "CajaMensajes.h"
#include "Controles.h"
#include "EstadoJuego.h"
#include "FuenteAzar.h"
#include "VistaJuego.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zefrona {

// Lo que la partida necesita de fuera.
struct Puertos {
    FuenteAzar& Azar;
    CajaMensajes& Cajas;
    BombaEventos& Bomba;
    const Controles& Casillas;
};

// Las reglas de una partida detrás de cada evento de la ventana. La ventana llama a estos
// manejadores y después copia la vista a sus controles; nada de aquí toca un control.
//
// Dos cosas dejan correr otros eventos en medio de un manejador: las cajas de mensajes y la
// cola que se bombea al buscar al azar. Tras cada una, el manejador sigue solo si la partida es
// la misma: una partida nueva empezada mientras tanto no recibe nada del turno interrumpido.
// Ningún tic de un temporizador empieza mientras otro del mismo sigue en marcha; se descarta.
class Partida {
public:
    Partida(Puertos puertos, std::string codigoTrucos);

    const EstadoJuego& Estado() const { return estado_; }
    const VistaJuego& Vista() const { return vista_; }

    // Ciclo de la partida.
    void CargarVentana(double segundosDesdeMedianoche);
    void TickTimer1();
    void NuevaPartida();
    void Salir();
    bool Terminado() const { return terminado_; }

    // Colocación de la flota del jugador (Label2 y los botones de opción).
    void ClickOpcion(int numero);
    void ClickCeldaJugador(int celda);

    // Tiro del jugador (Label1) y turno de la computadora.
    void ClickCeldaMaquina(int celda);
    void TickTimer2();

    // Trucos.
    void ClickMisBarcos();
    void ElegirTrucos();
    void ClickEnter(std::string_view texto);

    // Para las pruebas de robustez: qué manejadores están a medio correr.
    bool EnTickTimer1() const { return enTimer1_; }
    bool EnTickTimer2() const { return enTimer2_; }

private:
    // Marca un manejador en marcha mientras dura su ámbito.
    class EnCurso {
    public:
        explicit EnCurso(bool& marca) : marca_(marca) { marca_ = true; }
        ~EnCurso() { marca_ = false; }
        EnCurso(const EnCurso&) = delete;
        EnCurso& operator=(const EnCurso&) = delete;

    private:
        bool& marca_;
    };

    // Muestran una caja o bombean la cola; responden si la partida dada sigue en pie al volver.
    bool Avisar(std::uint64_t partida, std::string_view texto, std::string_view titulo,
                Icono icono);
    bool Bombear(std::uint64_t partida);
    bool Vigente(std::uint64_t partida) const { return partida == partida_ && !terminado_; }

    // Responde falso si con su caja abierta empezó otra partida o se salió del programa.
    bool EmpezarPartida();
    // Timer1 vuelve a contar desde cero aunque ya latiera.
    void ArrancarTimer1();
    void SeleccionarOpcion(int numero);
    void MostrarTamanoElegido();
    void RefrescarRejillaJugador();
    bool TirarMaquina(std::uint64_t partida);
    bool AciertoMaquina(std::uint64_t partida, int celda);
    void FalloMaquina(int celda);
    bool AciertoJugador(std::uint64_t partida, int celda);

    Puertos puertos_;
    std::string codigoTrucos_;
    EstadoJuego estado_;
    VistaJuego vista_;

    std::uint64_t partida_ = 0; // cambia con cada partida nueva
    bool terminado_ = false;
    bool enTimer1_ = false;
    bool enTimer2_ = false;
    bool enColocacion_ = false;
    bool enDisparo_ = false;
    bool enNuevaPartida_ = false;
    bool colocandoFlota_ = false;
};

} // namespace zefrona
