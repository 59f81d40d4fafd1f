#pragma once

// Las dos interfaces del teclado virtual de los compositores hechos con wlroots
// (zwp_virtual_keyboard_manager_v1 y zwp_virtual_keyboard_v1), escritas a mano: Debian no instala
// su descripción en XML, y son cinco pedidos sin un solo evento. El compositor las reconoce por
// su nombre y sus firmas, que son las del protocolo.
#include <cstdint>
#include <wayland-client-core.h>

namespace zefrona::prueba {

extern const wl_interface InterfazGestorDeTeclados;
extern const wl_interface InterfazTecladoVirtual;

// Los números de los pedidos, en el orden del protocolo.
enum PedidoGestor : std::uint32_t { PedidoCrearTeclado = 0 };
enum PedidoTeclado : std::uint32_t {
    PedidoMapa = 0,
    PedidoTecla = 1,
    PedidoModificadores = 2,
    PedidoDestruir = 3
};

} // namespace zefrona::prueba
