#include "StartSysInfo.h"

#include "Lanzador.h"
#include "PruebaArchivo.h"
#include "ui/acerca/registro/GetKeyValue.h"
#include "ui/acerca/registro/Registro.h"

#include <string>

namespace zefrona::ui {

namespace {

using registro::Lectura;
using registro::RaizMaquinaLocal;

// Intenta arrancar el programa; true si arrancó.
bool ArrancarInformacion(const PiezasDelSistema& sistema) {
    std::string ruta;
    // La ruta completa manda: si está, no se mira nada más, ni siquiera si el archivo existe.
    switch (registro::LeerValor(sistema.registro, RaizMaquinaLocal,
                                "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", ruta)) {
    case Lectura::Leida:
        return sistema.lanzador.Lanzar(ruta);
    case Lectura::SinDatos:
        // Un error, no una ausencia: se avisa sin buscar la carpeta.
        return false;
    case Lectura::NoEncontrada:
        break;
    }
    if (registro::LeerValor(sistema.registro, RaizMaquinaLocal,
                            "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                            ruta) != Lectura::Leida) {
        return false;
    }
    ruta += "\\MSINFO32.EXE";
    return sistema.archivos.EsArchivoComun(ruta) && sistema.lanzador.Lanzar(ruta);
}

} // namespace

void StartSysInfo(const PiezasDelSistema& sistema) {
    bool arranco = false;
    // Cualquier error en el camino termina en el mismo aviso; nada sale del botón.
    try {
        arranco = ArrancarInformacion(sistema);
    } catch (...) {
        arranco = false;
    }
    if (!arranco) {
        sistema.cajas.Mostrar(SinInformacionDelSistema);
    }
}

} // namespace zefrona::ui
