// Un teclado para las pruebas en Wayland que se porta como uno de verdad: uno solo, enchufado
// antes de que arranque el programa y hasta que la prueba termina. Se conecta al compositor de
// WAYLAND_DISPLAY, crea un teclado virtual con el mapa de un teclado de PC y escribe "listo".
// Después lee un nombre de tecla por línea ("F1", "Return"), la pulsa y la suelta, y repite el
// nombre cuando el compositor ya recibió las dos. Al acabarse la entrada, desenchufa el teclado.
//
// Con un teclado nuevo por tecla (lo que hace wtype), el programa recibe mapas nuevos a cada
// tecla. Y en sway 1.10, como el teclado de la tecla anterior ya se fue, el recién creado pasa a
// ser el del puesto antes de mandar su mapa: el programa recibe primero un mapa vacío, del que
// Qt se queja en stderr ("unknown keymap format: 0").
#include "MapaDeTeclas.h"
#include "ProtocoloTeclado.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

namespace {

using namespace zefrona::prueba;

// Lo que se le pide al compositor: el primer puesto, el gestor de teclados virtuales y el
// teclado. Al salir se suelta todo, también cuando algo falla.
struct Conexion {
    wl_registry* registro = nullptr;
    wl_seat* asiento = nullptr;
    wl_proxy* gestor = nullptr;
    wl_proxy* teclado = nullptr;

    Conexion() = default;
    Conexion(const Conexion&) = delete;
    Conexion& operator=(const Conexion&) = delete;
    ~Conexion() {
        if (teclado) {
            wl_proxy_marshal_flags(teclado, PedidoDestruir, nullptr, 1, WL_MARSHAL_FLAG_DESTROY);
        }
        if (gestor) {
            wl_proxy_destroy(gestor);
        }
        if (asiento) {
            wl_seat_destroy(asiento);
        }
        if (registro) {
            wl_registry_destroy(registro);
        }
    }
};

void Anunciado(void* datos, wl_registry* registro, std::uint32_t nombre, const char* interfaz,
               std::uint32_t) {
    auto& conexion = *static_cast<Conexion*>(datos);
    const std::string_view cual(interfaz);
    if (cual == wl_seat_interface.name && !conexion.asiento) {
        conexion.asiento =
            static_cast<wl_seat*>(wl_registry_bind(registro, nombre, &wl_seat_interface, 1));
    } else if (cual == InterfazGestorDeTeclados.name && !conexion.gestor) {
        conexion.gestor = static_cast<wl_proxy*>(
            wl_registry_bind(registro, nombre, &InterfazGestorDeTeclados, 1));
    }
}
void Retirado(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener oyenteDelRegistro = {Anunciado, Retirado};

int Fallar(std::string_view motivo) {
    std::cerr << "teclado_virtual: " << motivo << '\n';
    return 1;
}

// Espera a que el compositor haya atendido todo lo pedido; falso si cortó la conexión.
bool Atendido(wl_display* pantalla) {
    return wl_display_roundtrip(pantalla) >= 0;
}

// El mapa viaja en un archivo en memoria, con el cero final que el compositor espera.
bool PasarMapa(wl_proxy* teclado, const std::string& texto) {
    const int archivo = memfd_create("mapa-de-teclas", MFD_CLOEXEC);
    if (archivo < 0) {
        return false;
    }
    const std::size_t largo = texto.size() + 1;
    std::size_t escrito = 0;
    while (escrito < largo) {
        const ssize_t hecho = write(archivo, texto.c_str() + escrito, largo - escrito);
        if (hecho <= 0) {
            close(archivo);
            return false;
        }
        escrito += static_cast<std::size_t>(hecho);
    }
    wl_proxy_marshal_flags(teclado, PedidoMapa, nullptr, 1, 0, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1,
                           archivo, static_cast<std::uint32_t>(largo));
    close(archivo);
    return true;
}

// La hora de los eventos, en milisegundos de un reloj que no salta, como la de un teclado real.
std::uint32_t Ahora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

void Mandar(wl_proxy* teclado, std::uint32_t codigo, wl_keyboard_key_state estado) {
    wl_proxy_marshal_flags(teclado, PedidoTecla, nullptr, 1, 0, Ahora(), codigo,
                           static_cast<std::uint32_t>(estado));
}

int Teclear(wl_display* pantalla, const MapaDeTeclas& mapa) {
    Conexion conexion;
    conexion.registro = wl_display_get_registry(pantalla);
    wl_registry_add_listener(conexion.registro, &oyenteDelRegistro, &conexion);
    if (!Atendido(pantalla)) {
        return Fallar("el compositor cortó la conexión");
    }
    if (!conexion.asiento || !conexion.gestor) {
        return Fallar("el compositor no ofrece un puesto con teclados virtuales");
    }
    conexion.teclado =
        wl_proxy_marshal_flags(conexion.gestor, PedidoCrearTeclado, &InterfazTecladoVirtual, 1, 0,
                               conexion.asiento, nullptr);
    if (!PasarMapa(conexion.teclado, mapa.Texto()) || !Atendido(pantalla)) {
        return Fallar("el compositor no aceptó el mapa de teclas");
    }
    std::cout << "listo" << std::endl;

    std::string nombre;
    while (std::getline(std::cin, nombre)) {
        const auto codigo = mapa.Codigo(nombre);
        if (!codigo) {
            return Fallar("no hay tecla \"" + nombre + "\"");
        }
        Mandar(conexion.teclado, *codigo, WL_KEYBOARD_KEY_STATE_PRESSED);
        Mandar(conexion.teclado, *codigo, WL_KEYBOARD_KEY_STATE_RELEASED);
        if (!Atendido(pantalla)) {
            return Fallar("el compositor cortó la conexión");
        }
        std::cout << nombre << std::endl;
    }
    return 0;
}

} // namespace

int main() {
    try {
        const MapaDeTeclas mapa;
        wl_display* pantalla = wl_display_connect(nullptr);
        if (!pantalla) {
            return Fallar("no hay compositor en WAYLAND_DISPLAY");
        }
        const int estado = Teclear(pantalla, mapa);
        // El teclado se desenchufa antes de cortar.
        wl_display_flush(pantalla);
        wl_display_disconnect(pantalla);
        return estado;
    } catch (const std::exception& error) {
        return Fallar(error.what());
    }
}
