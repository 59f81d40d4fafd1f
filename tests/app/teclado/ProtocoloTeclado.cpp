#include "ProtocoloTeclado.h"

#include <wayland-client-protocol.h>

namespace zefrona::prueba {

namespace {

// Un tipo por argumento: solo los objetos y los objetos nuevos dicen su interfaz. Sin const:
// libwayland los pide así, aunque nunca los cambia.
const wl_interface* sinTipos[] = {nullptr, nullptr, nullptr, nullptr};
const wl_interface* tiposCrearTeclado[] = {&wl_seat_interface, &InterfazTecladoVirtual};

// Firmas: u, número sin signo; h, descriptor de archivo; o, objeto; n, objeto nuevo.
const wl_message pedidosTeclado[] = {
    {"keymap", "uhu", sinTipos},
    {"key", "uuu", sinTipos},
    {"modifiers", "uuuu", sinTipos},
    {"destroy", "", sinTipos},
};
const wl_message pedidosGestor[] = {
    {"create_virtual_keyboard", "on", tiposCrearTeclado},
};

} // namespace

const wl_interface InterfazTecladoVirtual = {
    "zwp_virtual_keyboard_v1", 1, 4, pedidosTeclado, 0, nullptr};
const wl_interface InterfazGestorDeTeclados = {
    "zwp_virtual_keyboard_manager_v1", 1, 1, pedidosGestor, 0, nullptr};

} // namespace zefrona::prueba
