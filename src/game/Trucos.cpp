// Los trucos: con el código de acceso, la rejilla de la computadora muestra su flota en las
// celdas a las que el jugador aún no disparó. Es solo una vista; los tiros se juzgan contra el
// tablero.
#include "Celdas.h"
#include "Partida.h"
#include "Tablero.h"

#include <array>

namespace zefrona {

// Tras salir del programa ningún clic cambia nada, aunque llegue desde una caja aún abierta.
void Partida::ClickMisBarcos() {
    if (terminado_) {
        return;
    }
    vista_.mnuCheatsVisible = true;
}

void Partida::ElegirTrucos() {
    if (terminado_) {
        return;
    }
    vista_.Command1Visible = true;
    vista_.Text1Visible = true;
}

void Partida::ClickEnter(std::string_view texto) {
    // El texto entero, distinguiendo mayúsculas y sin recortar blancos.
    if (texto != codigoTrucos_ || terminado_) {
        return;
    }
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        auto& celda = vista_.Label1[k];
        if (celda.Texto.empty()) {
            celda.Texto = estado_.TableroMaquina(FilaDe(k), ColumnaDe(k));
        }
    }
    vista_.Text1Visible = false;
    vista_.Command1Visible = false;
}

} // namespace zefrona
