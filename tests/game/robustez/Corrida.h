#pragma once

// Una partida real con puertos falsos, alimentada con una cola de eventos. Entrega cada evento
// a los manejadores de Partida como lo haría la ventana; dentro de cada bombeo y de cada caja
// entrega los eventos anidados que siguen en la cola. Tras cada evento comprueba las reglas.
#include "ColaDeEventos.h"
#include "Dobles.h"
#include "Evento.h"
#include "game/Partida.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zefrona::robustez {

struct Falla {
    std::string regla;
    std::size_t consumidos = 0; // eventos de la cola entregados hasta dar con ella

    bool operator==(const Falla&) const = default;
};

// Para los mensajes de las pruebas: "ninguna" o la regla y dónde se rompió.
std::string Describir(const std::optional<Falla>& falla);

struct Cuentas {
    std::uint64_t eventos = 0;  // entregados desde arriba
    std::uint64_t anidados = 0; // entregados desde dentro de un manejador
    std::uint64_t partidas = 0; // empezadas, la de la carga incluida
    std::uint64_t ganadas = 0;  // llegadas a un ganador
    std::uint64_t ganadasPorLaMaquina = 0;
    std::uint64_t pasadasDe65 = 0; // con un turno 66 de la computadora: su historial creció
    std::uint64_t sondeos = 0;

    Cuentas& operator+=(const Cuentas& otras);
};

// Las casillas de verificación, que solo cambian cuando un evento las tilda.
using CasillasDelModelo = prueba::CasillasFijas;

class Corrida {
public:
    static constexpr std::string_view Codigo = "so calm";

    // El azar de la partida sale de un generador de semilla fija; la ventana ya está cargada.
    explicit Corrida(std::uint64_t semillaJuego);
    Corrida(const Corrida&) = delete;
    Corrida& operator=(const Corrida&) = delete;

    // Entrega la secuencia entera y termina con un sondeo; para en la primera regla rota.
    std::optional<Falla> Repetir(const Secuencia& secuencia);

    // Entrega eventos de arriba hasta el límite, pidiendo un trozo nuevo cada vez que la cola
    // se vacía. El primer evento de cada trozo es de arriba (nivel 0): para una bomba, eso y el
    // final de la cola son lo mismo, así que lo anotado se repite igual con Repetir.
    using Reponer = std::function<Secuencia(const Partida&, const Controles&)>;
    std::optional<Falla> Explorar(std::size_t eventosDeArriba, const Reponer& reponer);

    // Todo lo que entró en la cola, en orden.
    const Secuencia& Anotados() const { return cola_.Anotados(); }
    const Partida& partida() const { return partida_; }
    const Cuentas& cuentas() const { return cuentas_; }
    bool Salio() const { return partida_.Terminado(); }

private:
    class Caja final : public CajaMensajes {
    public:
        explicit Caja(Corrida& corrida) : corrida_(corrida) {}
        void Mostrar(const Aviso&) override { corrida_.AlAbrirCaja(); }

    private:
        Corrida& corrida_;
    };
    class Bomba final : public BombaEventos {
    public:
        explicit Bomba(Corrida& corrida) : corrida_(corrida) {}
        void ProcesarPendientes(bool soloTemporizadores) override {
            corrida_.AlBombear(soloTemporizadores);
        }

    private:
        Corrida& corrida_;
    };
    struct Foto {
        EstadoJuego estado;
        VistaJuego vista;
    };
    struct Cortar {}; // sale de un manejador que no termina

    std::optional<Falla> Correr(std::size_t eventosDeArriba, const Reponer* reponer);
    void AlAbrirCaja();
    void AlBombear(bool soloTemporizadores);
    void ContarLlamada();
    void EntregarAnidados(bool soloTemporizadores);
    void Entregar(const Evento& evento);
    void Tic(int cual);
    void MostrarCajas(int cuantas);
    void ComprobarAnidado();
    void ComprobarEnReposo();
    void Sondear();
    void SondearPartidaNueva();
    void SondearHastaElFinal();
    void Fallar(std::string regla);
    Foto FotoActual() const { return Foto{partida_.Estado(), partida_.Vista()}; }
    bool IgualA(const Foto& foto) const;

    prueba::AzarConGuion azar_; // sin guion: solo su generador, que la carga no vuelve a sembrar
    CasillasDelModelo casillas_;
    Caja caja_;
    Bomba bomba_;
    Partida partida_;

    ColaDeEventos<Evento> cola_;
    int profundidad_ = 0;              // manejadores en marcha
    std::array<int, 2> ticsEnCurso_{}; // de Timer1 y de Timer2, según el modelo
    bool enSondeo_ = false;
    bool ganada_ = false;
    bool pasadaDe65_ = false;
    std::uint64_t llamadasDelEvento_ = 0; // cajas y bombeos desde el último evento de arriba
    std::optional<Foto> alSalir_;
    std::optional<Falla> falla_;
    Cuentas cuentas_;
};

} // namespace zefrona::robustez
