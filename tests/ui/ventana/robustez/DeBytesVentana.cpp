#include "DeBytesVentana.h"

#include "robustez/Apuntar.h"

#include <array>

namespace zefrona::robustez::ventana {

namespace {

struct Casillas {
    Tipo tipo;
    int cuantas;
};
// Las 64 casillas, repartidas como juega una persona: sobre todo clics, teclas y tics.
constexpr std::array<Casillas, CantidadDeTipos> TablaDeTipos{{
    {Tipo::ClicJugador, 8},
    {Tipo::ClicMaquina, 9},
    {Tipo::Clic, 8},
    {Tipo::DobleClic, 3},
    {Tipo::Apretar, 2},
    {Tipo::Soltar, 2},
    {Tipo::ClicDerecho, 1},
    {Tipo::ClicEnPunto, 3},
    {Tipo::Tecla, 9},
    {Tipo::Escribir, 1},
    {Tipo::Foco, 2},
    {Tipo::Cerrar, 1},
    {Tipo::Tema, 2},
    {Tipo::Tic1, 4},
    {Tipo::Tic2, 6},
    {Tipo::Llamar, 2},
    {Tipo::Sondeo, 1},
}};

constexpr bool SumaSesentaYCuatro() {
    int suma = 0;
    for (const auto& [tipo, cuantas] : TablaDeTipos) {
        suma += cuantas;
    }
    return suma == 64;
}
static_assert(SumaSesentaYCuatro());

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

Secuencia LectorDeBytes::Trozo(const CorridaVentana& corrida) {
    Secuencia trozo;
    if (leidos_ + 2 > bytes_.size()) {
        return trozo;
    }
    trozo.push_back(Leer(corrida));
    while (leidos_ + 2 <= bytes_.size() && NivelDe(bytes_[leidos_]) > 0) {
        trozo.push_back(Leer(corrida));
    }
    return trozo;
}

Evento LectorDeBytes::Leer(const CorridaVentana& corrida) {
    const std::uint8_t primero = bytes_[leidos_];
    const std::uint8_t segundo = bytes_[leidos_ + 1];
    leidos_ += 2;
    Evento evento{TipoDeCasilla(primero & 63), segundo, NivelDe(primero)};
    const int inicio = segundo % 100;
    const bool aElegir = segundo >= 100;
    const EstadoJuego& e = corrida.Juego().Estado();
    switch (evento.tipo) {
    case Tipo::ClicJugador:
        evento.dato = aElegir ? CeldaQueEntra(e, corrida.Horizontal(), inicio) : inicio;
        break;
    case Tipo::ClicMaquina:
        evento.dato = !aElegir        ? inicio
                      : segundo < 178 ? CeldaConBarco(e, inicio)
                                      : CeldaSinTirar(corrida.Juego().Vista(), inicio);
        break;
    case Tipo::Tic1:
    case Tipo::Tic2:
    case Tipo::Sondeo:
        evento.dato = 0;
        break;
    default:
        break;
    }
    return evento;
}

CorridaDeBytes CorrerBytes(std::span<const std::uint8_t> bytes) {
    LectorDeBytes lector(bytes);
    CorridaDeBytes resultado;
    resultado.semilla = lector.Semilla();
    CorridaVentana corrida(lector.Semilla());
    resultado.falla =
        corrida.Explorar(bytes.size(), [&](const CorridaVentana& c) { return lector.Trozo(c); });
    resultado.anotados = corrida.Anotados();
    resultado.cuentas = corrida.cuentas();
    return resultado;
}

} // namespace zefrona::robustez::ventana
