#include "CambiosALeer.h"

#include <vector>

namespace zefrona {

namespace {

const RejillaVista& RejillaDe(const VistaJuego& vista, Bando bando) {
    return bando == Bando::Maquina ? vista.Label1 : vista.Label2;
}

// Cada parte es una oración. Los blancos del final no se dicen: "Mi tiro es: " espera el tiro.
void Agregar(std::string& frase, std::string_view parte) {
    while (!parte.empty() && parte.back() == ' ') {
        parte.remove_suffix(1);
    }
    if (parte.empty()) {
        return;
    }
    if (!frase.empty()) {
        frase += ". ";
    }
    frase += parte;
}

// Las celdas de una rejilla que se dicen: la del cursor si cambió, y la única que cambió si
// cambió una sola. Una partida nueva o un barco entero puesto no se leen celda por celda.
void LeerRejilla(Bando bando, const VistaJuego& antes, const VistaJuego& ahora,
                 std::optional<CeldaEnFoco> foco, std::string& frase) {
    const RejillaVista& viejas = RejillaDe(antes, bando);
    const RejillaVista& nuevas = RejillaDe(ahora, bando);
    std::vector<int> cambiadas;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        if (!(viejas[k] == nuevas[k])) {
            cambiadas.push_back(k);
        }
    }
    if (cambiadas.empty()) {
        return;
    }
    const auto palabras = LoQueSeVe(bando, nuevas);
    const bool conFoco =
        foco && foco->bando == bando && !(viejas[foco->celda] == nuevas[foco->celda]);
    if (conFoco) {
        Agregar(frase, DescripcionDeCelda(bando, foco->celda, palabras[foco->celda]));
    }
    if (cambiadas.size() == 1 && !(conFoco && cambiadas.front() == foco->celda)) {
        Agregar(frase, DescripcionDeCelda(bando, cambiadas.front(), palabras[cambiadas.front()]));
    }
}

} // namespace

std::string CambiosALeer(const VistaJuego& antes, const VistaJuego& ahora,
                         std::optional<CeldaEnFoco> foco) {
    std::string frase;
    LeerRejilla(Bando::Maquina, antes, ahora, foco, frase);
    LeerRejilla(Bando::Jugador, antes, ahora, foco, frase);
    if (ahora.OpcionElegida != antes.OpcionElegida && ahora.OpcionElegida != 0) {
        Agregar(frase, "Elegido: Barco " + std::to_string(ahora.OpcionElegida));
    }
    // Primero de quién es el turno, después qué pasa en él: "Mi turno. Mi tiro es:".
    if (ahora.lblEstado != antes.lblEstado) {
        Agregar(frase, ahora.lblEstado);
    }
    if (ahora.lblMensajes != antes.lblMensajes) {
        Agregar(frase, ahora.lblMensajes);
    }
    return frase;
}

} // namespace zefrona
