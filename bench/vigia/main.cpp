// vigia_ventanas: arranca un programa y anota cuándo aparece cada una de sus ventanas.
//
//   vigia_ventanas PROGRAMA [ARGUMENTOS...]
//
// Escucha en la ventana raíz del display los avisos de ventanas hijas mapeadas (sin gestor de
// ventanas, cada ventana de primer nivel es hija directa de la raíz) y escribe en la salida,
// una línea por suceso:
//
//   inicio PID
//   mapa MILISEGUNDOS PID_DE_LA_VENTANA VENTANA TITULO
//   cuadro MILISEGUNDOS VENTANA
//   desmapa MILISEGUNDOS VENTANA
//   fin ESTADO
//
// VENTANA es el número X de la ventana, en decimal: con él se sabe cuándo se retira una ventana
// que se vio aparecer (al retirarse puede que ya no tenga título que leer). "cuadro" es el primer
// dibujo en una ventana mapeada, su primer cuadro: lo avisa la extensión DAMAGE del servidor,
// que vigila cada ventana desde que se crea. Mapear una ventana no es dibujarla; el programa
// la dibuja después, cuando el servidor le avisa que está a la vista.
//
// Los milisegundos se cuentan con el reloj monótono desde justo antes de crear el proceso.
// Las ventanas sin gestor que se mapean solas (menús desplegados, ayudas emergentes) se omiten.
// Termina cuando termina el programa.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <initializer_list>
#include <memory>
#include <poll.h>
#include <set>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

double Milisegundos() {
    timespec ahora{};
    clock_gettime(CLOCK_MONOTONIC, &ahora);
    return static_cast<double>(ahora.tv_sec) * 1e3 + static_cast<double>(ahora.tv_nsec) / 1e6;
}

template <typename T> using Respuesta = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atomo(xcb_connection_t* conexion, std::string_view nombre) {
    const auto pedido =
        xcb_intern_atom(conexion, 0, static_cast<std::uint16_t>(nombre.size()), nombre.data());
    Respuesta<xcb_intern_atom_reply_t> respuesta(xcb_intern_atom_reply(conexion, pedido, nullptr),
                                                 &std::free);
    return respuesta ? respuesta->atom : xcb_atom_t{XCB_ATOM_NONE};
}

Respuesta<xcb_get_property_reply_t> Propiedad(xcb_connection_t* conexion, xcb_window_t ventana,
                                              xcb_atom_t atomo, xcb_atom_t tipo) {
    const auto pedido = xcb_get_property(conexion, 0, ventana, atomo, tipo, 0, 1024);
    return {xcb_get_property_reply(conexion, pedido, nullptr), &std::free};
}

struct Atomos {
    xcb_atom_t pid;
    xcb_atom_t nombre;
    xcb_atom_t utf8;
};

long PidDe(xcb_connection_t* conexion, const Atomos& atomos, xcb_window_t ventana) {
    const auto valor = Propiedad(conexion, ventana, atomos.pid, XCB_ATOM_CARDINAL);
    if (!valor || xcb_get_property_value_length(valor.get()) < 4) {
        return -1;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(valor.get()));
}

// El título en UTF-8 si la ventana lo trae; si no, el nombre clásico.
std::string TituloDe(xcb_connection_t* conexion, const Atomos& atomos, xcb_window_t ventana) {
    using Par = std::pair<xcb_atom_t, xcb_atom_t>;
    for (const auto& [atomo, tipo] :
         {Par{atomos.nombre, atomos.utf8}, Par{XCB_ATOM_WM_NAME, XCB_ATOM_STRING}}) {
        const auto valor = Propiedad(conexion, ventana, atomo, tipo);
        if (valor && xcb_get_property_value_length(valor.get()) > 0) {
            return {static_cast<const char*>(xcb_get_property_value(valor.get())),
                    static_cast<std::size_t>(xcb_get_property_value_length(valor.get()))};
        }
    }
    return {};
}

pid_t Lanzar(char* argv[]) {
    const pid_t hijo = fork();
    if (hijo == 0) {
        execvp(argv[0], argv);
        std::perror(argv[0]);
        _exit(127);
    }
    return hijo;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: %s PROGRAMA [ARGUMENTOS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* conexion = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(conexion)) {
        std::fprintf(stderr, "vigia_ventanas: no hay display\n");
        return 1;
    }
    const xcb_window_t raiz = xcb_setup_roots_iterator(xcb_get_setup(conexion)).data->root;
    const std::uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // La escucha queda puesta antes de lanzar nada: con la respuesta sabemos que el servidor ya
    // la aplicó.
    xcb_discard_reply(
        conexion,
        xcb_change_window_attributes_checked(conexion, raiz, XCB_CW_EVENT_MASK, &mascara).sequence);
    const Atomos atomos{Atomo(conexion, "_NET_WM_PID"), Atomo(conexion, "_NET_WM_NAME"),
                        Atomo(conexion, "UTF8_STRING")};
    // DAMAGE responde solo después de que se le pide su versión.
    const xcb_query_extension_reply_t* danos = xcb_get_extension_data(conexion, &xcb_damage_id);
    if (!danos || !danos->present) {
        std::fprintf(stderr, "vigia_ventanas: el servidor no tiene la extensión DAMAGE\n");
        return 1;
    }
    std::free(xcb_damage_query_version_reply(
        conexion, xcb_damage_query_version(conexion, XCB_DAMAGE_MAJOR_VERSION, 0), nullptr));
    // Las ventanas mapeadas que todavía no dibujaron nada.
    std::set<xcb_window_t> sinCuadro;

    const double inicio = Milisegundos();
    const pid_t hijo = Lanzar(argv + 1);
    if (hijo < 0) {
        std::perror("fork");
        return 1;
    }
    std::printf("inicio %ld\n", static_cast<long>(hijo));
    std::fflush(stdout);

    pollfd espera{xcb_get_file_descriptor(conexion), POLLIN, 0};
    for (;;) {
        while (xcb_generic_event_t* evento = xcb_poll_for_event(conexion)) {
            const double cuando = Milisegundos() - inicio;
            const auto tipo = evento->response_type & 0x7f;
            if (tipo == XCB_CREATE_NOTIFY) {
                // Un aviso solo, con el primer dibujo: el daño nunca se descuenta.
                const auto* nueva = reinterpret_cast<const xcb_create_notify_event_t*>(evento);
                if (!nueva->override_redirect) {
                    xcb_damage_create(conexion, xcb_generate_id(conexion), nueva->window,
                                      XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                    xcb_flush(conexion);
                }
            } else if (tipo == danos->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* dano = reinterpret_cast<const xcb_damage_notify_event_t*>(evento);
                if (sinCuadro.erase(dano->drawable) > 0) {
                    std::printf("cuadro %.3f %u\n", cuando, dano->drawable);
                    std::fflush(stdout);
                }
            } else if (tipo == XCB_MAP_NOTIFY) {
                const auto* mapa = reinterpret_cast<const xcb_map_notify_event_t*>(evento);
                if (!mapa->override_redirect) {
                    sinCuadro.insert(mapa->window);
                    std::printf("mapa %.3f %ld %u %s\n", cuando,
                                PidDe(conexion, atomos, mapa->window), mapa->window,
                                TituloDe(conexion, atomos, mapa->window).c_str());
                    std::fflush(stdout);
                }
            } else if (tipo == XCB_UNMAP_NOTIFY) {
                const auto* retiro = reinterpret_cast<const xcb_unmap_notify_event_t*>(evento);
                std::printf("desmapa %.3f %u\n", cuando, retiro->window);
                std::fflush(stdout);
            }
            std::free(evento);
        }
        if (xcb_connection_has_error(conexion)) {
            std::fprintf(stderr, "vigia_ventanas: se perdió el display\n");
            return 1;
        }
        int estado = 0;
        if (waitpid(hijo, &estado, WNOHANG) == hijo) {
            std::printf("fin %d\n",
                        WIFEXITED(estado) ? WEXITSTATUS(estado) : 128 + WTERMSIG(estado));
            return 0;
        }
        if (poll(&espera, 1, 20) < 0 && errno != EINTR) {
            std::perror("poll");
            return 1;
        }
    }
}
