// El tiro del jugador: un clic en la rejilla de la izquierda, juzgado contra el tablero de la
// computadora.
#include "Celdas.h"
#include "Flota.h"
#include "Partida.h"
#include "Tablero.h"
#include "Textos.h"

#include <array>

namespace zefrona {

void Partida::ClickCeldaMaquina(int celda) {
    if (celda < 0 || celda >= CeldasPorRejilla || enDisparo_ || terminado_) {
        return;
    }
    EnCurso enCurso(enDisparo_);
    const auto partida = partida_;

    if (estado_.TurnoJugador == TurnoDelJugador) {
        const int fila = FilaDe(celda);
        const int columna = ColumnaDe(celda);
        // El renglón de mensajes se escribe antes de juzgar el tiro.
        vista_.lblMensajes =
            std::string(textos::TuTiroFue) + std::to_string(fila) + "," + std::to_string(columna);
        if (!estado_.TableroMaquina(fila, columna).empty()) {
            if (!AciertoJugador(partida, celda)) {
                return;
            }
        } else {
            vista_.Label1[celda] = VistaCelda{std::string(textos::MarcaAgua), Fondo::Azul};
        }
        estado_.TurnoJugador = 0;
        vista_.Timer2Activo = true;
    }

    // Ganada la partida, cada clic vuelve a mostrar la caja de la victoria.
    if (estado_.AciertosJugador == CeldasDeFlota) {
        vista_.Timer2Activo = false;
        estado_.JuegoTerminado = true;
        Avisar(partida, textos::HePerdido, textos::TituloHasGanado, Icono::Informacion);
    }
}

bool Partida::AciertoJugador(std::uint64_t partida, int celda) {
    const int fila = FilaDe(celda);
    const int columna = ColumnaDe(celda);
    // La caja va antes de la marca: la celda se pone roja cuando el jugador la cierra.
    if (!Avisar(partida, textos::LeDiste, textos::TituloLeDiste, Icono::Ninguno)) {
        return false;
    }
    const std::string texto = estado_.TableroMaquina(fila, columna);
    vista_.Label1[celda] = VistaCelda{
        puertos_.Casillas.VerTamano() ? texto : std::string(textos::MarcaTocado), Fondo::Rojo};
    SumarUno(estado_.AciertosJugador);

    // Hay un barco de cada tamaño, así que un contador por tamaño alcanza; el de 1 se hunde
    // con su único acierto.
    const int tamano = ValorDeTexto(texto);
    bool hundido = tamano == 1;
    if (tamano >= 2 && tamano <= BarcosPorFlota) {
        auto& tocados = Tocados(estado_, Flota::Maquina, tamano);
        SumarUno(tocados);
        hundido = tocados == tamano;
    }
    if (hundido && !Avisar(partida, textos::LoHundiste, textos::TituloTeHabla, Icono::Ninguno)) {
        return false;
    }
    estado_.TableroMaquina(fila, columna).clear();
    return true;
}

} // namespace zefrona
