#include "Encoger.h"

#include <gtest/gtest.h>

namespace zefrona::robustez {
namespace {

using enum Tipo;

// Falla cuando una partida nueva va seguida, más adelante, de un clic en la celda 37 que llega
// anidado; responde cuántos eventos hizo falta mirar.
std::optional<std::size_t> PartidaNuevaYLuegoClicAnidado(const Secuencia& secuencia) {
    bool nueva = false;
    for (std::size_t i = 0; i < secuencia.size(); ++i) {
        const Evento& e = secuencia[i];
        nueva = nueva || e.tipo == NuevaPartida;
        if (nueva && e.tipo == ClicJugador && e.dato == 37 && e.nivel > 0) {
            return i + 1;
        }
    }
    return std::nullopt;
}

TEST(Encoger, QuedanSoloLosEventosQueHacenFallarYLoMasArribaPosible) {
    Secuencia larga;
    for (int i = 0; i < 150; ++i) {
        larga.push_back(Evento{Tic2, 0, i % 3});
        larga.push_back(Evento{ClicMaquina, i % 100, 0});
    }
    larga.insert(larga.begin() + 40, Evento{NuevaPartida, 0, 2});
    larga.insert(larga.begin() + 200, Evento{ClicJugador, 37, 3});
    larga.push_back(Evento{Salir});

    const Secuencia minima = Encoger(larga, PartidaNuevaYLuegoClicAnidado);
    EXPECT_EQ(minima, (Secuencia{{NuevaPartida, 0, 0}, {ClicJugador, 37, 1}}));
}

TEST(Encoger, UnaSecuenciaQueNoFallaVuelveComoEstaba) {
    const Secuencia secuencia{{NuevaPartida}, {ClicJugador, 36, 1}, {Tic1}};
    EXPECT_EQ(Encoger(secuencia, PartidaNuevaYLuegoClicAnidado), secuencia);
}

} // namespace
} // namespace zefrona::robustez
