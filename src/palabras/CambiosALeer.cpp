#include "CambiosALeer.h"

#include "game/Celdas.h"
#include "game/Textos.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace zefrona {

namespace {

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

// Un tiro que el renglón de mensajes nombra con su fila y su columna: el del jugador cae en la
// rejilla de la computadora, el de la computadora en la del jugador.
struct TiroNombrado {
    Flota bando;
    int celda;
    bool conResultado; // el renglón dice también que fue al agua
};

struct Anuncio {
    std::string_view antes;
    Flota bando;
};

constexpr std::array<Anuncio, 2> Anuncios{{
    {textos::TuTiroFue, Flota::Maquina},
    {textos::MiTiroEs, Flota::Jugador},
}};

bool EsCifra(char c) {
    return c >= '0' && c <= '9';
}

std::optional<TiroNombrado> TiroDelMensaje(std::string_view mensaje) {
    for (const Anuncio& anuncio : Anuncios) {
        if (!mensaje.starts_with(anuncio.antes)) {
            continue;
        }
        std::string_view resto = mensaje.substr(anuncio.antes.size());
        // "5,7": una cifra, la coma y otra cifra.
        if (resto.size() < 3 || !EsCifra(resto[0]) || resto[1] != ',' || !EsCifra(resto[2])) {
            return std::nullopt;
        }
        const int celda = NumeroDeCelda(resto[0] - '0', resto[2] - '0');
        resto.remove_prefix(3);
        return TiroNombrado{anuncio.bando, celda, resto == textos::LeErre};
    }
    return std::nullopt;
}

// Las celdas de una rejilla que se dicen: la del cursor si cambió, y la única que cambió si
// cambió una sola. Una partida nueva o un barco entero puesto no se leen celda por celda, y una
// celda que no cambió no se vuelve a leer aunque cambie otra de su rejilla.
// Lo que cada rejilla necesita saber del resto de la frase.
struct Contexto {
    std::optional<CeldaEnFoco> foco;
    FocoCambiado focoCambiado;
    std::optional<TiroNombrado> tiro;
    bool mensajeLeido; // el renglón de mensajes cambió y va en la frase
};

void LeerRejilla(Flota bando, const VistaJuego& antes, const VistaJuego& ahora,
                 const Contexto& contexto, std::string& frase) {
    const std::optional<CeldaEnFoco>& foco = contexto.foco;
    const std::optional<TiroNombrado>& tiro = contexto.tiro;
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
    if (conFoco && contexto.focoCambiado == FocoCambiado::LoDiceElAviso) {
        Agregar(frase, palabras[foco->celda]);
    }
    if (cambiadas.size() != 1 || (conFoco && cambiadas.front() == foco->celda)) {
        return;
    }
    const int celda = cambiadas.front();
    if (!tiro || tiro->bando != bando || tiro->celda != celda) {
        Agregar(frase, DescripcionDeCelda(bando, celda, palabras[celda]));
    } else if (!(contexto.mensajeLeido && tiro->conResultado)) {
        Agregar(frase, palabras[celda]);
    }
}

} // namespace

std::string CambiosALeer(const VistaJuego& antes, const VistaJuego& ahora,
                         std::optional<CeldaEnFoco> foco, FocoCambiado focoCambiado) {
    const Contexto contexto{foco, focoCambiado, TiroDelMensaje(ahora.lblMensajes),
                            ahora.lblMensajes != antes.lblMensajes};
    std::string frase;
    LeerRejilla(Flota::Maquina, antes, ahora, contexto, frase);
    LeerRejilla(Flota::Jugador, antes, ahora, contexto, frase);
    if (ahora.OpcionElegida != antes.OpcionElegida && ahora.OpcionElegida != 0) {
        Agregar(frase, "Elegido: Barco " + std::to_string(ahora.OpcionElegida));
    }
    // Primero de quién es el turno, después qué pasa en él: "Mi turno. Mi tiro es:".
    if (ahora.lblEstado != antes.lblEstado) {
        Agregar(frase, ahora.lblEstado);
    }
    if (contexto.mensajeLeido) {
        Agregar(frase, ahora.lblMensajes);
    }
    return frase;
}

} // namespace zefrona
