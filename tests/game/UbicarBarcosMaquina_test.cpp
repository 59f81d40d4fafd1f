#include "Dobles.h"
#include "Estadistica.h"
#include "TrozosDeFlota.h"
#include "game/GeneradorAzar.h"
#include "game/UbicarBarcosMaquina.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace zefrona {
namespace {

using prueba::AzarConGuion;
using prueba::ChiCuadrado;
using prueba::LeerTrozos;

const BombearYSeguir SinEventos = [] { return true; };

// Tablero con basura de una partida anterior en todas las celdas jugables.
Tablero TableroSucio() {
    Tablero tablero;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        tablero(FilaDe(k), ColumnaDe(k)) = "H 3";
    }
    return tablero;
}

// Cuenta también el margen que rodea la rejilla.
int CeldasOcupadas(const Tablero& tablero) {
    int n = 0;
    for (int f = Tablero::Primero; f <= Tablero::Ultimo; ++f) {
        for (int c = Tablero::Primero; c <= Tablero::Ultimo; ++c) {
            n += tablero(f, c).empty() ? 0 : 1;
        }
    }
    return n;
}

TEST(UbicarBarcosMaquina, CadaSemillaDaUnaFlotaValida) {
    for (std::uint64_t semilla = 1; semilla <= 2000; ++semilla) {
        SCOPED_TRACE("semilla " + std::to_string(semilla));
        GeneradorAzar azar(semilla);
        Tablero tablero = TableroSucio();
        ASSERT_TRUE(UbicarBarcosMaquina(tablero, azar, SinEventos));

        // 15 celdas, todas jugables: el borde queda vacío y no queda basura.
        ASSERT_EQ(CeldasOcupadas(tablero), 15);
        const auto barcos = LeerTrozos(tablero);
        ASSERT_EQ(barcos.cuantos, 5) << "cinco grupos: ningún barco toca a otro";
        std::set<int> tamanos;
        for (const auto& barco : barcos) {
            EXPECT_TRUE(barco.recto);
            EXPECT_TRUE(barco.mismoTexto);
            tamanos.insert(barco.celdas);
            const std::string& texto = *barco.texto;
            EXPECT_EQ(ValorDeTexto(texto), barco.celdas);
            // Acostado " n", parado la cifra sola; el texto dice la dirección sorteada, también
            // para el barco de 1.
            const bool parado = texto.front() != ' ';
            if (barco.celdas > 1) {
                EXPECT_EQ(parado, !barco.horizontal) << texto;
            }
            if (parado) {
                EXPECT_LT(barco.fila + barco.celdas - 1, 9)
                    << "un barco parado nunca llega a la fila 9";
            }
        }
        EXPECT_EQ(tamanos, (std::set<int>{1, 2, 3, 4, 5}));
    }
}

TEST(UbicarBarcosMaquina, LaColaCorreAntesDeCadaIntento) {
    AzarConGuion azar;
    azar.AgregarBarco(6, 0, false); // el 5 parado en la fila 6 no entra
    azar.AgregarBarco(0, 0, true);  // 5 acostado en (0, 0)..(0, 4)
    azar.AgregarBarco(1, 0, true);  // el 4 tocaría al 5
    azar.AgregarBarco(2, 0, false); // 4 parado en (2, 0)..(5, 0)
    azar.AgregarBarco(2, 2, true);  // 3 acostado en (2, 2)..(2, 4)
    azar.AgregarBarco(9, 8, true);  // 2 acostado en (9, 8)..(9, 9)
    azar.AgregarBarco(9, 5, false); // el 1 parado no puede estar en la fila 9
    azar.AgregarBarco(7, 5, false); // 1 parado en (7, 5)
    int bombeos = 0;
    Tablero tablero;
    ASSERT_TRUE(UbicarBarcosMaquina(tablero, azar, [&] { return ++bombeos > 0; }));
    EXPECT_EQ(bombeos, 8) << "un bombeo por intento, aceptado o no";
    EXPECT_TRUE(azar.guion.empty());
    EXPECT_EQ(tablero(0, 4), " 5");
    EXPECT_EQ(tablero(5, 0), "4");
    EXPECT_EQ(tablero(2, 3), " 3");
    EXPECT_EQ(tablero(9, 9), " 2");
    EXPECT_EQ(tablero(7, 5), "1");
    EXPECT_EQ(CeldasOcupadas(tablero), 15);
}

TEST(UbicarBarcosMaquina, SeAbandonaCuandoLaBombaLoPide) {
    GeneradorAzar azar(7);
    Tablero tablero;
    int bombeos = 0;
    EXPECT_FALSE(UbicarBarcosMaquina(tablero, azar, [&] { return ++bombeos < 3; }));
    EXPECT_EQ(bombeos, 3);
    EXPECT_LT(CeldasOcupadas(tablero), 15);
}

TEST(UbicarBarcosMaquina, UnaSemillaFijaDaSiempreLaMismaFlota) {
    // Si cambia el orden o la forma de los sorteos, esta flota cambia.
    GeneradorAzar azar(20260101);
    Tablero tablero;
    ASSERT_TRUE(UbicarBarcosMaquina(tablero, azar, SinEventos));
    std::string dibujo;
    for (int f = 0; f < 10; ++f) {
        for (int c = 0; c < 10; ++c) {
            const auto& t = tablero(f, c);
            // Acostados con su cifra, parados con una letra: 'a' para 1 ... 'e' para 5.
            dibujo += t.empty()          ? '.'
                      : t.front() == ' ' ? t.back()
                                         : static_cast<char>('a' + t.back() - '1');
        }
        dibujo += '\n';
    }
    EXPECT_EQ(dibujo, "......1...\n"
                      "..........\n"
                      "...55555..\n"
                      "..........\n"
                      "...22.....\n"
                      "......c...\n"
                      "......c...\n"
                      ".4444.c...\n"
                      "..........\n"
                      "..........\n");
}

// El barco de 5 va primero, en un tablero vacío: acostado entra en cualquier fila, parado en
// cualquier columna. Su fila acostado y su columna parado siguen entonces tal cual al sorteo, que
// da 0 y 9 la mitad de veces que cada una de 1 a 8.
TEST(UbicarBarcosMaquina, FilasYColumnasDelBordeSalenLaMitadDeVeces) {
    GeneradorAzar azar(99);
    std::vector<int> filas(10), columnas(10);
    for (int partida = 0; partida < 6000; ++partida) {
        Tablero tablero;
        UbicarBarcosMaquina(tablero, azar, SinEventos);
        for (const auto& barco : LeerTrozos(tablero)) {
            if (barco.celdas == 5) {
                ++(barco.horizontal ? filas[barco.fila] : columnas[barco.columna]);
            }
        }
    }
    std::vector<double> p(10, 1.0 / 9);
    p.front() = p.back() = 1.0 / 18;
    // Valor crítico de chi cuadrado con 9 grados de libertad al 0,1 %: 27,88.
    EXPECT_LT(ChiCuadrado(filas, p), 27.88);
    EXPECT_LT(ChiCuadrado(columnas, p), 27.88);
}

TEST(UbicarBarcosMaquina, ElBarcoDe5QuedaAcostadoEn11De20Partidas) {
    constexpr int Partidas = 20000;
    GeneradorAzar azar(2024);
    int acostados = 0;
    for (int partida = 0; partida < Partidas; ++partida) {
        Tablero tablero;
        UbicarBarcosMaquina(tablero, azar, SinEventos);
        for (const auto& barco : LeerTrozos(tablero)) {
            acostados += barco.celdas == 5 && barco.horizontal ? 1 : 0;
        }
    }
    // Prueba binomial por aproximación normal: a menos de 3,29 desvíos (0,1 %) de 11/20.
    const double p = 11.0 / 20;
    const double desvio = std::sqrt(Partidas * p * (1 - p));
    EXPECT_LT(std::abs(acostados - Partidas * p), 3.29 * desvio) << acostados;
}

} // namespace
} // namespace zefrona
