#include "Partida.h"

#include "Textos.h"
#include "UbicarBarcosMaquina.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace zefrona {

Partida::Partida(Puertos puertos, std::string codigoTrucos)
    : puertos_(puertos), codigoTrucos_(std::move(codigoTrucos)), estado_(EstadoAlCrear()) {}

bool Partida::Avisar(std::uint64_t partida, std::string_view texto, std::string_view titulo,
                     Icono icono) {
    puertos_.Cajas.Mostrar(Aviso{std::string(texto), std::string(titulo), icono});
    return Vigente(partida);
}

bool Partida::Bombear(std::uint64_t partida) {
    // Mientras la computadora pone su flota, lo que haga el jugador espera en la cola: ni una
    // partida nueva ni un tiro pueden alcanzar el tablero a medio armar.
    puertos_.Bomba.ProcesarPendientes(colocandoFlota_);
    return Vigente(partida);
}

void Partida::CargarVentana(double segundosDesdeMedianoche) {
    puertos_.Azar.Sembrar(segundosDesdeMedianoche);
    AlCargarVentana(estado_);
    MostrarTamanoElegido();
    ArrancarTimer1();
}

void Partida::ArrancarTimer1() {
    vista_.Timer1Activo = true;
    ++vista_.Timer1Arranques;
}

void Partida::TickTimer1() {
    if (enTimer1_ || terminado_) {
        return;
    }
    EnCurso enCurso(enTimer1_);
    if (estado_.BarcosPuestos < BarcosPorFlota) {
        vista_.lblEstado = textos::UbiqueLosBarcos;
        return;
    }
    // Check2 se apaga antes de que la computadora ponga su flota y queda así hasta la próxima
    // partida: el tamaño a mostrar no puede cambiar con la flota enemiga ya en el agua.
    vista_.Check2Habilitado = false;
    const auto partida = partida_;
    colocandoFlota_ = true;
    const bool puesta = UbicarBarcosMaquina(estado_.TableroMaquina, puertos_.Azar,
                                            [&] { return Bombear(partida); });
    colocandoFlota_ = false;
    if (!puesta) {
        return; // empezó otra partida: sigue su propia espera
    }
    vista_.Timer1Activo = false;
    vista_.Check1Habilitado = false;
}

void Partida::NuevaPartida() {
    if (terminado_) {
        return;
    }
    // Una partida que otra reemplazó con su caja abierta también hace contar la espera desde
    // cero al cerrarse, si sigue en marcha.
    if (!EmpezarPartida() && vista_.Timer1Activo) {
        ArrancarTimer1();
    }
}

bool Partida::EmpezarPartida() {
    EnCurso enCurso(enNuevaPartida_);
    ++partida_; // lo que quedaba a medias de la partida anterior se abandona
    vista_.Check1Habilitado = true;
    vista_.Check2Habilitado = true;
    AlEmpezarPartida(estado_);
    vista_.Timer2Activo = false;

    const auto texto = estado_.JuegoTerminado ? textos::Revancha : textos::LeTenesMiedo;
    // Si con la caja abierta empezó otra partida, esa ya dejó todo listo: esta no sigue.
    if (!Avisar(partida_, texto, textos::TituloPartidaNueva, Icono::Ninguno)) {
        return false;
    }
    // Las rejillas viejas siguen a la vista hasta que el jugador cierra la caja.
    for (auto* rejilla : {&vista_.Label1, &vista_.Label2}) {
        for (auto& celda : *rejilla) {
            celda = VistaCelda{"", Fondo::Menu};
        }
    }
    vista_.OpcionHabilitada[0] = true;
    vista_.lblMensajes.clear();
    vista_.lblEstado.clear();
    for (int i = 1; i < BarcosPorFlota; ++i) {
        vista_.OpcionHabilitada[i] = true;
    }
    SeleccionarOpcion(1);
    // La instrucción aparece un segundo después de cerrar la caja, no antes.
    ArrancarTimer1();
    estado_.JuegoTerminado = false;
    return true;
}

void Partida::Salir() {
    terminado_ = true;
    vista_.Timer1Activo = false;
    vista_.Timer2Activo = false;
}

} // namespace zefrona
