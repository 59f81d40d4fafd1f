#include "GeneradorVentana.h"

#include "Entradas.h"
#include "game/Celdas.h"
#include "robustez/Apuntar.h"
#include "robustez/Opciones.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zefrona::robustez::ventana {

namespace {

using Opcion = OpcionDe<Evento>;

// Las entradas de "Llamar" (ver CorridaVentana::Llamar): partida nueva, ayuda y "Salir".
constexpr int LlamarNuevaPartida = 0;
constexpr int LlamarSalir = 15;
// La casilla de F4 en la tabla de teclas, y las de la barra, Intro y el Intro del teclado
// numérico, que hacen en la celda del cursor lo mismo que un clic.
constexpr int CasillaF4 = 22;
constexpr std::array<int, 3> CasillasDeClic{12, 14, 16};
// Los datos de Caminar: las celdas de las dos rejillas y los ocho bordes (ver Entradas.h).
constexpr int CaminosACeldas = 200;
constexpr int Bordes = 8;
// Cuántas veces la persona pone o tira con el teclado en vez de con el ratón.
constexpr double ConElTeclado = 0.4;

} // namespace

GeneradorVentana::GeneradorVentana(std::uint64_t semilla, PesosVentana pesos)
    : motor_(semilla * 0x9E3779B97F4A7C15ULL + 777), pesos_(pesos) {}

int GeneradorVentana::Hasta(int n) {
    // n must be above zero; the result runs from 0 to n - 1.
    return static_cast<int>(motor_() % static_cast<std::uint64_t>(n));
}

double GeneradorVentana::Uniforme() {
    // The shift leaves at most 53 bits, which a double holds exactly, so the result is at least 0
    // and always below 1. Moneda(0) therefore never comes up true.
    return static_cast<double>(motor_() >> 11) * 0x1.0p-53;
}

bool GeneradorVentana::Moneda(double probabilidad) {
    return Uniforme() < probabilidad;
}

Secuencia GeneradorVentana::Trozo(const CorridaVentana& corrida) {
    Secuencia trozo{DeArriba(corrida)};
    const Evento primero = trozo.front();
    // Un clic en una celda, a veces con el teclado: el cursor hasta ella y la barra o Intro.
    const bool enCelda = primero.tipo == Tipo::ClicJugador || primero.tipo == Tipo::ClicMaquina;
    if (enCelda && Moneda(ConElTeclado)) {
        const int rejilla = primero.tipo == Tipo::ClicMaquina ? 0 : 1;
        trozo = {Evento{Tipo::Caminar, 100 * rejilla + primero.dato % 100},
                 Evento{Tipo::Tecla, CasillasDeClic[static_cast<std::size_t>(Hasta(3))]}};
    }
    const bool abreCaja = primero.tipo == Tipo::ClicJugador || primero.tipo == Tipo::ClicMaquina ||
                          EsTemporizador(primero.tipo) || primero.tipo == Tipo::Llamar ||
                          primero.tipo == Tipo::Tecla;
    if (Moneda(abreCaja ? pesos_.anidar : 0.02)) {
        int nivel = 0;
        const int cuantos = 1 + Hasta(6);
        for (int i = 0; i < cuantos; ++i) {
            nivel = 1 + Hasta(std::min(nivel + 1, 4));
            Evento evento = Cualquiera(corrida);
            evento.nivel = nivel;
            trozo.push_back(evento);
        }
    }
    return trozo;
}

Evento GeneradorVentana::DeArriba(const CorridaVentana& corrida) {
    if (Moneda(pesos_.salir)) {
        const int como = Hasta(3);
        return como == 0   ? Evento{Tipo::Tecla, CasillaF4}
               : como == 1 ? Evento{Tipo::Llamar, LlamarSalir}
                           : Evento{Tipo::Cerrar, 2};
    }
    if (Moneda(pesos_.sondear)) {
        return Evento{Tipo::Sondeo};
    }
    if (Moneda(0.1)) {
        return Cualquiera(corrida);
    }
    const EstadoJuego& e = corrida.Juego().Estado();
    const VistaJuego& v = corrida.Juego().Vista();
    const bool colocando = e.BarcosPuestos < BarcosPorFlota;
    std::vector<Opcion> opciones;
    auto agregar = [&](double peso, Tipo tipo, int dato = 0) {
        if (dato >= 0) {
            opciones.push_back(Opcion{peso, Evento{tipo, dato}});
        }
    };
    AgregarLoQueAvanza(opciones, e, v, corrida.Horizontal(), [this](int n) { return Hasta(n); });
    if (colocando) {
        agregar(0.7, Tipo::Clic, corrida.BlancoDe(QStringLiteral("Option%1").arg(1 + Hasta(5))));
        agregar(0.3, Tipo::Clic, corrida.BlancoDe(QStringLiteral("Check1")));
    }
    if (e.TurnoJugador == TurnoDelJugador) {
        agregar(3, Tipo::ClicMaquina, CeldaSinTirar(v, Hasta(CeldasPorRejilla)));
        agregar(3, Tipo::ClicMaquina, CeldaConBarco(e, Hasta(CeldasPorRejilla)));
    }
    if (e.JuegoTerminado) {
        agregar(3, Tipo::Llamar, LlamarNuevaPartida);
    }
    if (v.Command1Visible) {
        agregar(0.1, Tipo::Clic, corrida.BlancoDe(QStringLiteral("Text1")));
        agregar(0.1, Tipo::Escribir, Hasta(4));
        agregar(0.1, Tipo::Clic, corrida.BlancoDe(QStringLiteral("Command1")));
    }
    agregar(0.03, Tipo::Clic, corrida.BlancoDe(QStringLiteral("Label4")));
    agregar(0.2, Tipo::Clic, corrida.BlancoDe(QStringLiteral("chkDificultad")));
    agregar(0.1, Tipo::Clic, corrida.BlancoDe(QStringLiteral("Check2")));
    agregar(0.3, Tipo::ClicMaquina, Hasta(CeldasPorRejilla));
    agregar(1, Tipo::Tecla, Hasta(8)); // una flecha
    agregar(0.3, Tipo::Caminar, Hasta(CaminosACeldas));
    agregar(0.2, Tipo::Caminar, CaminosACeldas + Hasta(Bordes));
    agregar(0.3, Tipo::Tecla, 8 + Hasta(10)); // Tab, Mayús+Tab, espacio, Intro, Escape
    return Elegir(opciones, Uniforme());
}

Evento GeneradorVentana::Cualquiera(const CorridaVentana& corrida) {
    // Cualquier mano de la persona, con más peso a lo que llega en cualquier momento.
    int tecla = Hasta(32);
    if (tecla == CasillaF4 && !Moneda(pesos_.salir * 5)) {
        tecla = 0;
    }
    int llamada = Hasta(15); // sin "Salir"
    const std::vector<Opcion> opciones{
        {2, Evento{Tipo::Tic2}},
        {1.5, Evento{Tipo::Tic1}},
        {1.5, Evento{Tipo::ClicJugador, Hasta(CeldasPorRejilla)}},
        {1.5, Evento{Tipo::ClicMaquina, Hasta(CeldasPorRejilla)}},
        {1.5, Evento{Tipo::Clic, Hasta(256)}},
        {0.5, Evento{Tipo::DobleClic, Hasta(256)}},
        {0.3, Evento{Tipo::Apretar, Hasta(256)}},
        {0.3, Evento{Tipo::Soltar, Hasta(256)}},
        {0.1, Evento{Tipo::ClicDerecho, Hasta(256)}},
        {0.5, Evento{Tipo::ClicEnPunto, Hasta(256)}},
        {2, Evento{Tipo::Tecla, tecla}},
        {0.1, Evento{Tipo::Escribir, Hasta(4)}},
        {0.3, Evento{Tipo::Caminar, Hasta(CaminosACeldas + Bordes)}},
        {0.4, Evento{Tipo::Foco, Hasta(4)}},
        {0.2, Evento{Tipo::Cerrar, Moneda(pesos_.salir * 5) ? 2 : Hasta(2)}},
        {0.2, Evento{Tipo::Tema, Hasta(4)}},
        {0.3, Evento{Tipo::Llamar, llamada}},
    };
    (void)corrida;
    return Elegir(opciones, Uniforme());
}

} // namespace zefrona::robustez::ventana
