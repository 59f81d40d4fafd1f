#include "DeBytes.h"

#include "Apuntar.h"
#include "game/Celdas.h"

#include <array>

namespace zefrona::robustez {

namespace {

struct Casillas {
    Tipo tipo;
    int cuantas;
};
// Las 64 casillas de la tabla de tipos, repartidas como juega un jugador: sobre todo tics y
// clics en las rejillas.
constexpr std::array<Casillas, 18> TablaDeTipos{{
    {Tipo::Tic2, 10},
    {Tipo::Tic1, 6},
    {Tipo::ClicJugador, 10},
    {Tipo::ClicMaquina, 12},
    {Tipo::ClicOpcion, 4},
    {Tipo::TildarCheck1, 2},
    {Tipo::TildarCheck2, 2},
    {Tipo::TildarDificultad, 3},
    {Tipo::NuevaPartida, 3},
    {Tipo::ClicMisBarcos, 1},
    {Tipo::ElegirTrucos, 2},
    {Tipo::EnterBueno, 2},
    {Tipo::EnterMalo, 1},
    {Tipo::Ayuda, 1},
    {Tipo::Historia, 1},
    {Tipo::AcercaDe, 1},
    {Tipo::Sondeo, 2},
    {Tipo::Salir, 1},
}};

constexpr bool SumaSesentaYCuatro() {
    int suma = 0;
    for (const auto& [tipo, cuantas] : TablaDeTipos) {
        suma += cuantas;
    }
    return suma == 64;
}
static_assert(SumaSesentaYCuatro());

// Cerrar el programa corta la corrida: solo cierra con el segundo byte bajo 4, si no es un tic.
constexpr int TopeParaSalir = 4;

Tipo TipoDeCasilla(int casilla) {
    for (const auto& [tipo, cuantas] : TablaDeTipos) {
        if (casilla < cuantas) {
            return tipo;
        }
        casilla -= cuantas;
    }
    return Tipo::Tic2;
}

int NivelDe(std::uint8_t primero) {
    return primero >> 6;
}

} // namespace

LectorDeBytes::LectorDeBytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {
    if (bytes_.size() >= 2) {
        semilla_ = bytes_[0] | (static_cast<std::uint64_t>(bytes_[1]) << 8);
        leidos_ = 2;
    } else {
        leidos_ = bytes_.size();
    }
}

Secuencia LectorDeBytes::Trozo(const Partida& partida, const Controles& casillas) {
    Secuencia trozo;
    if (leidos_ + 2 > bytes_.size()) {
        return trozo;
    }
    trozo.push_back(Leer(partida, casillas));
    while (leidos_ + 2 <= bytes_.size() && NivelDe(bytes_[leidos_]) > 0) {
        trozo.push_back(Leer(partida, casillas));
    }
    return trozo;
}

Evento LectorDeBytes::Leer(const Partida& partida, const Controles& casillas) {
    const std::uint8_t primero = bytes_[leidos_];
    const std::uint8_t segundo = bytes_[leidos_ + 1];
    leidos_ += 2;
    Evento evento{TipoDeCasilla(primero & 63), 0, NivelDe(primero)};
    const int inicio = segundo % CeldasPorRejilla;
    const bool aElegir = segundo >= CeldasPorRejilla;
    const EstadoJuego& e = partida.Estado();
    switch (evento.tipo) {
    case Tipo::ClicJugador:
        evento.dato = aElegir ? CeldaQueEntra(e, casillas.Horizontal(), inicio) : inicio;
        break;
    case Tipo::ClicMaquina:
        // De 100 a 177 apunta a un barco; desde 178, a una celda aún sin tiro.
        evento.dato = !aElegir        ? inicio
                      : segundo < 178 ? CeldaConBarco(e, inicio)
                                      : CeldaSinTirar(partida.Vista(), inicio);
        break;
    case Tipo::ClicOpcion:
        evento.dato = 1 + segundo % BarcosPorFlota;
        break;
    case Tipo::EnterMalo:
        evento.dato = segundo % 4;
        break;
    case Tipo::Salir:
        evento.tipo = segundo < TopeParaSalir ? Tipo::Salir : Tipo::Tic2;
        break;
    default:
        break;
    }
    return evento;
}

CorridaDeBytes CorrerBytes(std::span<const std::uint8_t> bytes) {
    LectorDeBytes lector(bytes);
    Corrida corrida(lector.Semilla());
    CorridaDeBytes resultado;
    resultado.semilla = lector.Semilla();
    resultado.falla =
        corrida.Explorar(bytes.size(), [&](const Partida& partida, const Controles& casillas) {
            return lector.Trozo(partida, casillas);
        });
    resultado.anotados = corrida.Anotados();
    resultado.cuentas = corrida.cuentas();
    resultado.salio = corrida.Salio();
    return resultado;
}

} // namespace zefrona::robustez
