#include "Invariantes.h"
#include "Mesa.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace zefrona {
namespace {

using prueba::Mesa;

// Un jugador de guion: pone su flota con clics al azar (algunos rechazados) y después tira a
// celdas al azar que aún no probó. Los temporizadores se mueven en cuanto corren.
struct Resultado {
    bool ganoJugador = false;
    bool ganoMaquina = false;
    int eventos = 0;
};

Resultado JugarPartida(std::uint64_t semilla, bool dificil) {
    Mesa mesa;
    mesa.azar = prueba::AzarConGuion(semilla);
    mesa.casillas.dificultadAlta = dificil;
    GeneradorAzar jugador(semilla * 7919 + 1);
    std::vector<int> porTirar;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        porTirar.push_back(k);
    }
    Resultado r;
    while (!mesa.estado().JuegoTerminado && r.eventos < 5000) {
        ++r.eventos;
        const auto& v = mesa.vista();
        if (v.Timer2Activo) {
            mesa.partida.TickTimer2();
        } else if (mesa.estado().TurnoJugador == TurnoDelJugador && !v.Timer1Activo) {
            const auto i = static_cast<std::size_t>(jugador.Siguiente() * porTirar.size());
            mesa.partida.ClickCeldaMaquina(porTirar[i]);
            porTirar.erase(porTirar.begin() + static_cast<long>(i));
        } else if (mesa.estado().BarcosPuestos < BarcosPorFlota) {
            mesa.casillas.horizontal = jugador.Siguiente() < 0.5;
            mesa.partida.ClickCeldaJugador(static_cast<int>(jugador.Siguiente() * 100));
        } else {
            mesa.partida.TickTimer1();
        }
        const auto rotas = prueba::InvariantesRotas(mesa.partida);
        if (!rotas.empty()) {
            ADD_FAILURE() << "semilla " << semilla << ", evento " << r.eventos << ": "
                          << rotas.front();
            return r;
        }
    }
    r.ganoJugador = mesa.estado().AciertosJugador == 15;
    r.ganoMaquina = mesa.estado().AciertosMaquina == 15;
    return r;
}

TEST(PartidasCompletas, CadaPartidaTerminaConUnGanadorEnAmbasDificultades) {
    for (const bool dificil : {false, true}) {
        int ganadasMaquina = 0;
        for (std::uint64_t semilla = 1; semilla <= 300; ++semilla) {
            const Resultado r = JugarPartida(semilla, dificil);
            ASSERT_TRUE(r.ganoJugador != r.ganoMaquina)
                << "semilla " << semilla << (dificil ? " difícil" : " fácil");
            ganadasMaquina += r.ganoMaquina ? 1 : 0;
        }
        // El jugador de guion tira al azar: la computadora le gana a veces, y más en difícil.
        EXPECT_GT(ganadasMaquina, 0) << (dificil ? "difícil" : "fácil");
    }
}

TEST(PartidasCompletas, ConUnBarcoEnLaCeldaCeroLaMaquinaSigueTirandoHastaAgotarLaRejilla) {
    // El barco de 1 en (0, 0) es inalcanzable: el jugador insiste en la misma celda y la
    // computadora tira a cada celda una sola vez; después, sus turnos no tiran.
    Mesa mesa;
    mesa.casillas.dificultadAlta = true;
    mesa.EmpezarCombate(
        {{1, 0, 0, true}, {2, 2, 0, true}, {3, 4, 0, true}, {4, 6, 0, true}, {5, 8, 0, true}});
    for (int turno = 0; turno < 130; ++turno) {
        mesa.partida.ClickCeldaMaquina(55);
        mesa.TurnoDeLaMaquina();
        ASSERT_TRUE(prueba::InvariantesRotas(mesa.partida).empty()) << turno;
    }
    EXPECT_EQ(mesa.estado().AciertosMaquina, 14);
    EXPECT_EQ(mesa.estado().TirosMaquina, 130);
    EXPECT_EQ(mesa.estado().TurnoJugador, TurnoDelJugador);
    int celdasTiradas = 0;
    for (const auto& celda : mesa.vista().Label2) {
        celdasTiradas += celda.Texto == "." || celda.Texto.starts_with("H") ? 1 : 0;
    }
    EXPECT_EQ(celdasTiradas, 99);
}

} // namespace
} // namespace zefrona
