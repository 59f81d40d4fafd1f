/*
 * Builds one fixed US PC keymap with xkbcommon, keeps its text form and finds the key behind a
 * symbol name. The constructor makes context, map and text in that order and throws if a step
 * fails, so a lookup can rely on a compiled map.
 */
#include "MapaDeTeclas.h"

#include <cstdlib>
#include <stdexcept>

namespace zefrona::prueba {

namespace {

// xkbcommon numera las teclas como X: el código de Linux más 8.
constexpr xkb_keycode_t DesdeLinux = 8;

} // namespace

MapaDeTeclas::MapaDeTeclas() {
    // Sin las variables XKB_DEFAULT_*: el mapa es siempre el mismo, sea cual sea el entorno.
    contexto_.reset(xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (!contexto_) {
        throw std::runtime_error("xkbcommon no pudo empezar");
    }
    const xkb_rule_names nombres = {"evdev", "pc105", "us", "", ""};
    mapa_.reset(xkb_keymap_new_from_names(contexto_.get(), &nombres, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!mapa_) {
        throw std::runtime_error("xkbcommon no pudo armar el mapa evdev/pc105/us");
    }
    // The caller owns this C string and must release it with free, not delete; texto_ keeps its
    // own copy.
    std::unique_ptr<char, decltype(&std::free)> texto(
        xkb_keymap_get_as_string(mapa_.get(), XKB_KEYMAP_FORMAT_TEXT_V1), &std::free);
    if (!texto) {
        throw std::runtime_error("xkbcommon no pudo escribir el mapa");
    }
    texto_ = texto.get();
}

std::optional<std::uint32_t> MapaDeTeclas::Codigo(const std::string& nombre) const {
    const xkb_keysym_t buscado = xkb_keysym_from_name(nombre.c_str(), XKB_KEYSYM_NO_FLAGS);
    if (buscado == XKB_KEY_NoSymbol) {
        return std::nullopt;
    }
    const xkb_keycode_t ultima = xkb_keymap_max_keycode(mapa_.get());
    // Scans upward on the first layout's unshifted level, so the lowest matching key wins. "F1"
    // sits on keycode 67, which comes back as 59.
    for (xkb_keycode_t tecla = xkb_keymap_min_keycode(mapa_.get()); tecla <= ultima; ++tecla) {
        const xkb_keysym_t* simbolos = nullptr;
        const int cuantos = xkb_keymap_key_get_syms_by_level(mapa_.get(), tecla, 0, 0, &simbolos);
        for (int i = 0; i < cuantos; ++i) {
            if (simbolos[i] == buscado && tecla >= DesdeLinux) {
                return tecla - DesdeLinux;
            }
        }
    }
    return std::nullopt;
}

} // namespace zefrona::prueba
