// Las secuencias mínimas que rompieron una regla de la ventana, repetidas tal cual.
#include "CorridaVentana.h"

#include <csignal>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <string>
#include <sys/time.h>

namespace zefrona::robustez::ventana {
namespace {

using enum Tipo;

// Con el programa ya terminado, "Acerca del Autor", la ayuda o la historia abrían sus ventanas
// sobre una ventana del juego cerrada.
TEST(RegresionVentana, TrasSalirNoSeAbreNingunaVentana) {
    for (const int entrada : {6, 9, 13}) { // ayuda, historia, acerca
        CorridaVentana corrida(1000020);
        const auto falla = corrida.Repetir({
            {Cerrar, 2},
            {Llamar, entrada},
        });
        EXPECT_FALSE(falla) << entrada << ": " << Describir(falla);
    }
}

// La corrida llamaba a "Salir" desde dentro de la primera página de la ayuda, y la serie seguía
// con la segunda. Con una caja abierta la persona no tiene cómo salir: la corrida ya no lo hace.
TEST(RegresionVentana, NadieSaleConUnaCajaAbierta) {
    CorridaVentana corrida(7);
    const auto falla = corrida.Repetir({
        {Llamar, 6},
        {Llamar, 255, 1},
    });
    EXPECT_FALSE(falla) << Describir(falla);
}

// Escape cerraba la primera página de la ayuda abierta dentro de otra caja; hasta que su bucle
// volviera, la caja de afuera era otra vez la modal activa, y la corrida la tomaba por una caja
// fuera de lugar. Ahora la que cuenta es la última que sigue abierta.
TEST(RegresionVentana, UnaCajaRespondidaDentroDeOtraDejaActivaLaDeAfuera) {
    CorridaVentana corrida(1000041);
    const auto falla = corrida.Repetir({
        {ClicJugador, 13},
        {Clic, 165},
        {Llamar, 7, 1},
        {Tecla, 17, 2},
    });
    EXPECT_FALSE(falla) << Describir(falla);
}

// Con el menú de un clic derecho abierto sobre el código de los trucos, la prueba de F4 pulsaba
// la tecla sin cerrarlo, y el menú se la quedaba. La persona vuelve a la ventana con un clic, que
// cierra el menú; F4 entonces termina el programa.
TEST(RegresionVentana, ElClicQueVuelveALaVentanaCierraElMenuAbierto) {
    CorridaVentana corrida(1000287);
    const auto falla = corrida.Repetir({
        {Llamar, 3},
        {Llamar, 13},
        {ClicDerecho, 15},
        {Sondeo},
    });
    EXPECT_FALSE(falla) << Describir(falla);
}

// La alarma con que libFuzzer mide el tiempo de cada entrada cortaba la espera del proceso hijo
// que prueba F4, y la corrida lo tomaba por una salida fallida. Aquí una alarma cada milisegundo,
// sin reanudar lo que corta, cae de seguro en la espera.
TEST(RegresionVentana, UnaSenialNoCortaLaPruebaDeF4) {
    struct sigaction accion {};
    accion.sa_handler = [](int) {};
    struct sigaction antes {};
    ASSERT_EQ(sigaction(SIGALRM, &accion, &antes), 0);
    itimerval cadaMilisegundo{{0, 1000}, {0, 1000}};
    setitimer(ITIMER_REAL, &cadaMilisegundo, nullptr);
    std::optional<Falla> falla;
    {
        CorridaVentana corrida(3);
        falla = corrida.Repetir({{ClicJugador, 0}, {Sondeo}, {Tic1}, {Sondeo}, {Sondeo}});
    }
    itimerval parada{};
    setitimer(ITIMER_REAL, &parada, nullptr);
    sigaction(SIGALRM, &antes, nullptr);
    EXPECT_FALSE(falla) << Describir(falla);
}

// Con el botón del ratón apretado sobre OK, Escape solo suelta el botón y la caja sigue abierta,
// como en todo Qt: quien responde la caja lo prueba de otra manera, no es una caja trabada.
TEST(RegresionVentana, EscapeConElBotonApretadoNoCierraLaCaja) {
    CorridaVentana corrida(1000652);
    const auto falla = corrida.Repetir({
        {Clic, 228},
        {ClicJugador, 26},
        {ClicJugador, 30},
        {ClicJugador, 44},
        {ClicJugador, 60},
        {Tic1},
        {ClicMaquina, 52},
        {Apretar, 2, 1},
    });
    EXPECT_FALSE(falla) << Describir(falla);
}

} // namespace
} // namespace zefrona::robustez::ventana
