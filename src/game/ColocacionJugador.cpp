// La flota del jugador: elegir tamaño con los botones de opción y poner cada barco con un clic
// en la rejilla de la derecha.
#include "Celdas.h"
#include "Flota.h"
#include "Partida.h"
#include "ReglaColocacion.h"
#include "Tablero.h"
#include "Textos.h"

#include <array>

namespace zefrona {

namespace {

// Tras poner un barco se elige sola la próxima opción habilitada, en este orden según el
// tamaño recién puesto: la serie 2, 3, 4, 5 con el 1 en el lugar del tamaño puesto.
constexpr std::array<std::array<int, 4>, 5> OrdenDeSucesion{{
    {2, 3, 4, 5},
    {1, 3, 4, 5},
    {2, 1, 4, 5},
    {2, 3, 1, 5},
    {2, 3, 4, 1},
}};

// Cada prueba que falla tiene su caja; un barco aceptado no muestra ninguna.
std::string_view TextoDeRechazo(Juicio juicio) {
    switch (juicio) {
    case Juicio::NoEntra:
        return textos::BarcoNoEntra;
    case Juicio::MalUbicado:
        return textos::BarcoMalUbicado;
    case Juicio::Aceptado:
        break;
    }
    return {};
}

} // namespace

void Partida::ClickOpcion(int numero) {
    if (numero < 1 || numero > BarcosPorFlota || !vista_.OpcionHabilitada[numero - 1] ||
        terminado_) {
        return;
    }
    estado_.TamanoBarco = static_cast<std::int16_t>(numero);
    MostrarTamanoElegido();
}

// La opción que se ve elegida sale del registro: la del tamaño elegido mientras ese barco
// falte poner; con él ya puesto no se ve ninguna.
void Partida::MostrarTamanoElegido() {
    const int tamano = estado_.TamanoBarco;
    vista_.OpcionElegida = vista_.OpcionHabilitada[tamano - 1] ? tamano : 0;
}

// Elegir una opción desde el programa corre el mismo manejador que el clic del jugador.
void Partida::SeleccionarOpcion(int numero) {
    ClickOpcion(numero);
}

void Partida::RefrescarRejillaJugador() {
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        vista_.Label2[k].Texto = estado_.TableroJugador(FilaDe(k), ColumnaDe(k));
    }
}

void Partida::ClickCeldaJugador(int celda) {
    // Durante la caja de la partida nueva el tablero ya está vacío pero las opciones aún no se
    // rehabilitaron: un barco puesto entonces quedaría fuera de la cuenta.
    if (celda < 0 || celda >= CeldasPorRejilla || enColocacion_ || enNuevaPartida_ || terminado_) {
        return;
    }
    if (estado_.BarcosPuestos == BarcosPorFlota) {
        return;
    }
    EnCurso enCurso(enColocacion_);
    const std::int16_t tamano = estado_.TamanoBarco;
    const Barco barco{tamano, FilaDe(celda), ColumnaDe(celda), puertos_.Casillas.Horizontal()};

    const Juicio juicio = JuzgarBarco(estado_.TableroJugador, Flota::Jugador, barco);
    if (juicio == Juicio::Aceptado) {
        EscribirBarco(estado_.TableroJugador, Flota::Jugador, barco);
    }
    const std::string_view rechazo = TextoDeRechazo(juicio);
    if (!rechazo.empty() && !Avisar(partida_, rechazo, textos::TituloColocacion, Icono::Critico)) {
        return;
    }

    RefrescarRejillaJugador();

    if (rechazo.empty()) {
        vista_.OpcionHabilitada[tamano - 1] = false;
        MostrarTamanoElegido();
        SumarUno(estado_.BarcosPuestos);
        for (const int siguiente : OrdenDeSucesion[tamano - 1]) {
            if (vista_.OpcionHabilitada[siguiente - 1]) {
                SeleccionarOpcion(siguiente);
                break;
            }
        }
    }

    if (estado_.BarcosPuestos > 4) {
        vista_.lblEstado = textos::TuTurno;
        estado_.TurnoJugador = TurnoDelJugador;
    }
}

} // namespace zefrona
