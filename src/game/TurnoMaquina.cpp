// El turno de la computadora: cuatro tics de Timer2, uno por segundo. Anuncia, tira, hace una
// pausa y devuelve el turno.
#include "BusquedaObjetivo.h"
#include "Celdas.h"
#include "Flota.h"
#include "HistorialDeTiros.h"
#include "Partida.h"
#include "Textos.h"
#include "Tiro.h"

#include <array>
#include <optional>

namespace zefrona {

void Partida::TickTimer2() {
    if (enTimer2_ || terminado_) {
        return; // un tic que vence mientras el anterior sigue se descarta
    }
    EnCurso enCurso(enTimer2_);
    const auto partida = partida_;

    SumarUno(estado_.PasoMaquina);
    vista_.lblEstado = textos::MiTurno;
    switch (estado_.PasoMaquina) {
    case 1:
        vista_.lblMensajes = textos::MiTiroEs;
        SumarUno(estado_.TirosMaquina);
        break;
    case 2:
        if (!TirarMaquina(partida)) {
            return;
        }
        break;
    case 4:
        vista_.Timer2Activo = false;
        estado_.TurnoJugador = TurnoDelJugador;
        vista_.lblEstado = textos::TuTurno;
        vista_.lblMensajes.clear();
        estado_.PasoMaquina = 0;
        break;
    default:
        break; // el 3 es la pausa entre el tiro y la devolución del turno
    }

    if (estado_.AciertosMaquina == CeldasDeFlota) {
        vista_.Timer2Activo = false;
        estado_.JuegoTerminado = true;
        Avisar(partida, textos::TeGane, textos::TituloTeGane, Icono::Informacion);
    }
}

bool Partida::TirarMaquina(std::uint64_t partida) {
    const auto objetivo =
        BuscarObjetivo(estado_, puertos_.Casillas, puertos_.Azar, [&] { return Bombear(partida); });
    if (!Vigente(partida)) {
        return false; // el tiro interrumpido no toca la partida nueva
    }
    if (!objetivo) {
        return true; // ya no queda celda sin disparar
    }
    const int fila = objetivo->Fila;
    const int columna = objetivo->Columna;
    // Se anota antes de juzgar, así nunca se tira dos veces a la misma celda.
    estado_.HistorialTiros.Anotar(estado_.TirosMaquina, *objetivo);
    vista_.lblMensajes =
        std::string(textos::MiTiroEs) + std::to_string(fila) + "," + std::to_string(columna);

    // La computadora no mira el tablero del jugador sino los textos de su rejilla.
    const int celda = NumeroDeCelda(fila, columna);
    if (!vista_.Label2[celda].Texto.empty()) {
        return AciertoMaquina(partida, celda);
    }
    FalloMaquina(celda);
    return true;
}

bool Partida::AciertoMaquina(std::uint64_t partida, int celda) {
    if (!Avisar(partida, textos::TeDi, textos::TituloTeDi, Icono::Exclamacion)) {
        return false;
    }
    const std::string texto = vista_.Label2[celda].Texto;
    const int tamano = ValorDeTexto(texto);
    if (tamano == 1) {
        // El barco de 1 no cambia la caza: se hunde antes de contarse.
        if (!Avisar(partida, textos::TeLoHundi, textos::TituloTeHabla, Icono::Ninguno)) {
            return false;
        }
        SumarUno(estado_.AciertosMaquina);
    } else if (tamano >= 2 && tamano <= BarcosPorFlota) {
        auto& tocados = Tocados(estado_, Flota::Jugador, tamano);
        SumarUno(tocados);
        SumarUno(estado_.AciertosMaquina);
        estado_.Cazando = true;
        estado_.UltimaFila = static_cast<std::int16_t>(FilaDe(celda));
        estado_.UltimaColumna = static_cast<std::int16_t>(ColumnaDe(celda));
        if (tocados == tamano) {
            if (!Avisar(partida, textos::TeLoHundi, textos::TituloTeHabla, Icono::Ninguno)) {
                return false;
            }
            estado_.Cazando = false;
            // Hundido el de 5, la cuenta de fallos sigue: la caza siguiente empieza con ella.
            if (tamano != 5) {
                estado_.FallosCaza = 0;
            }
        }
    }
    vista_.Label2[celda] = VistaCelda{std::string(textos::PrefijoTocado) + texto, Fondo::Rojo};
    return true;
}

void Partida::FalloMaquina(int celda) {
    vista_.lblMensajes += textos::LeErre;
    vista_.Label2[celda] = VistaCelda{std::string(textos::MarcaAgua), Fondo::Azul};
    if (estado_.Cazando) {
        ++estado_.FallosCaza;
        if (estado_.FallosCaza > 5) {
            estado_.FallosCaza = 0;
            estado_.Cazando = false;
        }
    }
}

} // namespace zefrona
