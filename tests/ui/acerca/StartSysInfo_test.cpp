// "System Info..." contra un registro, un disco y un lanzador imaginarios: qué se busca, en qué
// orden, qué se arranca y cuándo aparece el aviso.
#include "DiscoFalso.h"
#include "Dobles.h"
#include "RegistroFalso.h"
#include "ui/acerca/StartSysInfo.h"

#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace zefrona::prueba {
namespace {

const std::string ClaveRuta = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string ClaveCarpeta = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Las dos búsquedas, por la clave que abren.
const std::vector<std::string> SoloLaPrimera{ClaveRuta};
const std::vector<std::string> LasDos{ClaveRuta, ClaveCarpeta};

struct Caso {
    const char* nombre;
    std::optional<ValorFalso> ruta;    // "PATH" de la primera clave
    std::optional<ValorFalso> carpeta; // "MSINFO" de la segunda
    std::set<std::string> archivos;
    std::vector<std::string> claves;   // las que se abren, en orden
    std::vector<std::string> intentos; // lo que se intenta arrancar
    bool avisa;
};

// Un caso fallido se nombra por su nombre, no por sus bytes.
void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class StartSysInfoCon : public ::testing::TestWithParam<Caso> {};

TEST_P(StartSysInfoCon, ArrancaElProgramaOAvisa) {
    const Caso& caso = GetParam();
    RegistroFalso registro;
    if (caso.ruta) {
        registro.Poner(RaizMaquinaLocal, ClaveRuta, "PATH", *caso.ruta);
    }
    if (caso.carpeta) {
        registro.Poner(RaizMaquinaLocal, ClaveCarpeta, "MSINFO", *caso.carpeta);
    }
    ArchivosFalsos disco;
    disco.archivos = caso.archivos;
    LanzadorFalso lanzador(disco);
    CajaGrabadora cajas;

    ui::StartSysInfo({registro, lanzador, disco, cajas});

    std::vector<std::string> claves;
    for (const auto& apertura : registro.aperturas) {
        EXPECT_EQ(apertura.raiz, 0x80000002u) << "todo se busca bajo HKEY_LOCAL_MACHINE";
        claves.push_back(apertura.ruta);
    }
    EXPECT_EQ(claves, caso.claves);
    EXPECT_EQ(lanzador.intentos, caso.intentos);
    if (caso.avisa) {
        EXPECT_EQ(cajas.avisos,
                  (std::vector<Aviso>{{"System Information Is Unavailable At This Time",
                                       std::nullopt, Icono::Ninguno}}));
    } else {
        EXPECT_TRUE(cajas.avisos.empty());
    }
    EXPECT_TRUE(registro.TodoCerrado());
}

INSTANTIATE_TEST_SUITE_P(
    Registros, StartSysInfoCon,
    ::testing::Values(
        // La ruta completa se arranca enseguida, sin mirar el disco ni la segunda clave.
        Caso{"RutaCompleta",
             Texto("C:\\Info\\msinfo32.exe"),
             Texto("C:\\Otra"),
             {"C:\\Info\\msinfo32.exe", "C:\\Otra\\MSINFO32.EXE"},
             SoloLaPrimera,
             {"C:\\Info\\msinfo32.exe"},
             false},
        Caso{"CarpetaConElPrograma",
             std::nullopt,
             Texto("C:\\Info"),
             {"C:\\Info\\MSINFO32.EXE"},
             LasDos,
             {"C:\\Info\\MSINFO32.EXE"},
             false},
        Caso{"CarpetaSinElPrograma", std::nullopt, Texto("C:\\Info"), {}, LasDos, {}, true},
        Caso{"NingunValor", std::nullopt, std::nullopt, {}, LasDos, {}, true},
        // Un arranque que falla avisa: no se prueba la segunda clave.
        Caso{"RutaQueNoExiste",
             Texto("C:\\No\\existe.exe"),
             Texto("C:\\Info"),
             {"C:\\Info\\MSINFO32.EXE"},
             SoloLaPrimera,
             {"C:\\No\\existe.exe"},
             true},
        // Un número no nombra ningún programa.
        Caso{"RutaNumerica", Numero32(42), std::nullopt, {}, SoloLaPrimera, {"42"}, true},
        // Otro tipo deja la ruta vacía: no se arranca nada.
        Caso{"RutaBinaria", ValorFalso{3, "\x01"}, std::nullopt, {}, SoloLaPrimera, {""}, true},
        // Con la carpeta de otro tipo queda solo el nombre del programa.
        Caso{"CarpetaBinaria",
             std::nullopt,
             ValorFalso{3, "\x01"},
             {"\\MSINFO32.EXE"},
             LasDos,
             {"\\MSINFO32.EXE"},
             false},
        // Una ruta sin datos es un error: avisa sin buscar la carpeta, aunque el programa esté.
        Caso{"RutaSinDatos",
             ValorFalso{TipoTexto, ""},
             Texto("C:\\Info"),
             {"C:\\Info\\MSINFO32.EXE"},
             SoloLaPrimera,
             {},
             true},
        Caso{"RutaNumericaSinDatos",
             ValorFalso{TipoNumero32, ""},
             Texto("C:\\Info"),
             {"C:\\Info\\MSINFO32.EXE"},
             SoloLaPrimera,
             {},
             true},
        // Una ruta demasiado larga cuenta como ausente: se prueba la segunda.
        Caso{"RutaDemasiadoLarga",
             Texto("C:\\" + std::string(1100, 'x')),
             Texto("C:\\Info"),
             {"C:\\Info\\MSINFO32.EXE"},
             LasDos,
             {"C:\\Info\\MSINFO32.EXE"},
             false},
        Caso{"CarpetaSinDatos", std::nullopt, ValorFalso{TipoTexto, ""}, {}, LasDos, {}, true}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Un error de cualquier pieza termina en el aviso, no sale del botón.
TEST(StartSysInfo, UnErrorDelRegistroOElLanzadorAvisa) {
    for (const bool fallaElRegistro : {true, false}) {
        SCOPED_TRACE(fallaElRegistro ? "el registro falla" : "el lanzador falla");
        RegistroFalso registro;
        registro.Poner(RaizMaquinaLocal, ClaveRuta, "PATH", Texto("C:\\Info\\msinfo32.exe"));
        if (fallaElRegistro) {
            registro.alAbrir = [] { throw std::bad_alloc(); };
        }
        ArchivosFalsos disco;
        disco.archivos = {"C:\\Info\\msinfo32.exe"};
        LanzadorFalso lanzador(disco);
        lanzador.falla = !fallaElRegistro;
        CajaGrabadora cajas;

        ASSERT_NO_THROW(ui::StartSysInfo({registro, lanzador, disco, cajas}));

        ASSERT_EQ(cajas.avisos.size(), 1u);
        EXPECT_EQ(cajas.avisos[0].Texto, "System Information Is Unavailable At This Time");
    }
}

} // namespace
} // namespace zefrona::prueba
