#pragma once

#include "game/CajaMensajes.h"

#include <optional>
#include <string>

namespace zefrona::registro {
class Registro;
}

namespace zefrona::ui {

class Lanzador;
class PruebaArchivo;

// Lo que "System Info..." usa del sistema.
struct PiezasDelSistema {
    registro::Registro& registro;
    Lanzador& lanzador;
    PruebaArchivo& archivos;
    CajaMensajes& cajas;
};

// La única caja del cuadro: sin icono y sin título propio.
inline const Aviso SinInformacionDelSistema{"System Information Is Unavailable At This Time",
                                            std::nullopt, Icono::Ninguno};

// Arranca el programa de información del sistema que indica el registro: primero la ruta
// completa, si no la carpeta donde está MSINFO32.EXE. Si no arranca ninguno, por el motivo que
// sea, avisa con SinInformacionDelSistema; un error, como una ruta sin datos, avisa enseguida.
void StartSysInfo(const PiezasDelSistema& sistema);

} // namespace zefrona::ui
