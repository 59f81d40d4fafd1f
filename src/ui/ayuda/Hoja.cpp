#include "Hoja.h"

#include "ui/comun/PaginaWeb.h"

#include <string>

namespace zefrona::ui {

namespace {

// El texto completo de la hoja, con la dirección del autor donde va.
std::string TextoDe(const Hoja& hoja) {
    std::string texto(hoja.Texto);
    if (hoja.LlevaLaPagina) {
        texto += PaginaDelAutor;
        texto += hoja.TrasLaPagina;
    }
    return texto;
}

} // namespace

void MostrarHojas(std::span<const Hoja> hojas, CajaMensajes& cajas) {
    for (const Hoja& hoja : hojas) {
        cajas.Mostrar(Aviso{TextoDe(hoja), std::string(hoja.Titulo), hoja.Icono});
    }
}

} // namespace zefrona::ui
