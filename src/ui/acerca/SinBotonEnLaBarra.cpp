#include "SinBotonEnLaBarra.h"

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace zefrona::ui {

namespace {

xcb_atom_t Atomo(xcb_connection_t* conexion, const char* nombre) {
    const auto pedido = xcb_intern_atom(conexion, 0, std::uint16_t(std::strlen(nombre)), nombre);
    xcb_intern_atom_reply_t* respuesta = xcb_intern_atom_reply(conexion, pedido, nullptr);
    const xcb_atom_t atomo = respuesta ? respuesta->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(respuesta);
    return atomo;
}

} // namespace

void SinBotonEnLaBarra(QWindow& ventana) {
    // Solo con el complemento de X11: el que dibuja sin pantalla también puede decir que es de
    // X11, sin conexión.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11 || !x11->connection()) {
        return;
    }
    // La marca va en _NET_WM_STATE antes de mostrar la ventana: Qt, al mostrarla, agrega las
    // suyas a las que encuentra, y el gestor de ventanas la lee al tomarla.
    auto* conexion = x11->connection();
    const xcb_atom_t estado = Atomo(conexion, "_NET_WM_STATE");
    const xcb_atom_t sinBarra = Atomo(conexion, "_NET_WM_STATE_SKIP_TASKBAR");
    if (estado == XCB_ATOM_NONE || sinBarra == XCB_ATOM_NONE) {
        return;
    }
    xcb_change_property(conexion, XCB_PROP_MODE_APPEND, xcb_window_t(ventana.winId()), estado,
                        XCB_ATOM_ATOM, 32, 1, &sinBarra);
    xcb_flush(conexion);
}

} // namespace zefrona::ui
