#pragma once

// El mapa de un teclado de PC con la distribución estadounidense, el que trae casi cualquier
// teclado: su texto, que el teclado virtual le pasa al compositor, y el código de cada tecla.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <xkbcommon/xkbcommon.h>

namespace zefrona::prueba {

class MapaDeTeclas {
public:
    // Lanza std::runtime_error si xkbcommon no puede armar el mapa (faltan las descripciones de
    // xkb-data).
    MapaDeTeclas();

    const std::string& Texto() const { return texto_; }
    // El código de Linux (el que llevan los eventos de tecla de Wayland) de la tecla que da, sin
    // modificadores, el símbolo de ese nombre ("F1", "Return"); nada si ninguna lo da.
    std::optional<std::uint32_t> Codigo(const std::string& nombre) const;

private:
    struct SoltarContexto {
        void operator()(xkb_context* contexto) const { xkb_context_unref(contexto); }
    };
    struct SoltarMapa {
        void operator()(xkb_keymap* mapa) const { xkb_keymap_unref(mapa); }
    };
    std::unique_ptr<xkb_context, SoltarContexto> contexto_;
    std::unique_ptr<xkb_keymap, SoltarMapa> mapa_;
    std::string texto_;
};

} // namespace zefrona::prueba
