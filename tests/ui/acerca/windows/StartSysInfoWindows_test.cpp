// "System Info..." bajo Wine con el registro y los archivos de Windows de verdad: la prueba
// escribe los dos valores de HKEY_LOCAL_MACHINE y arma carpetas con un MSINFO32.EXE común,
// oculto, del sistema o que es una carpeta. Solo el arranque es de mentira.
#include "CajaGrabadora.h"
#include "ui/acerca/Lanzador.h"
#include "ui/acerca/PruebaArchivo.h"
#include "ui/acerca/StartSysInfo.h"
#include "ui/acerca/registro/RegistroWindows.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>
#include <windows.h>

namespace zefrona::prueba {
namespace {

const char* const ClaveRuta = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const ClaveCarpeta = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Anota lo que se le pide arrancar y dice que arrancó: nada se arranca de verdad.
class LanzadorQueAnota final : public ui::Lanzador {
public:
    bool Lanzar(const std::string& programa) override {
        intentos.push_back(programa);
        return true;
    }

    std::vector<std::string> intentos;
};

// Las carpetas de la prueba, cada una con su MSINFO32.EXE, y los atributos que se le ponen.
struct Preparada {
    const char* carpeta;
    DWORD atributos; // 0: no hay programa; FILE_ATTRIBUTE_DIRECTORY: es una carpeta
};

const Preparada Carpetas[] = {
    {"Comun", FILE_ATTRIBUTE_NORMAL},      {"SoloLectura", FILE_ATTRIBUTE_READONLY},
    {"Oculto", FILE_ATTRIBUTE_HIDDEN},     {"Sistema", FILE_ATTRIBUTE_SYSTEM},
    {"Carpeta", FILE_ATTRIBUTE_DIRECTORY}, {"Vacia", 0},
};

void BorrarValores() {
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, ClaveRuta);
    HKEY clave = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, ClaveCarpeta, 0, KEY_SET_VALUE, &clave) ==
        ERROR_SUCCESS) {
        RegDeleteValueA(clave, "MSINFO");
        RegCloseKey(clave);
    }
}

void EscribirTexto(const char* ruta, const char* nombre, const std::string& datos) {
    HKEY clave = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, ruta, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                              &clave, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(clave, nombre, 0, REG_SZ, reinterpret_cast<const BYTE*>(datos.data()),
                             static_cast<DWORD>(datos.size())),
              ERROR_SUCCESS);
    RegCloseKey(clave);
}

class SistemaWindows : public ::testing::Test {
protected:
    void SetUp() override {
        char temporal[MAX_PATH];
        ASSERT_GT(GetTempPathA(MAX_PATH, temporal), 0u);
        raiz_ = std::string(temporal) + "ZefronaSysInfo" + std::to_string(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryA(raiz_.c_str(), nullptr));
        for (const Preparada& p : Carpetas) {
            const std::string carpeta = Carpeta(p.carpeta);
            ASSERT_TRUE(CreateDirectoryA(carpeta.c_str(), nullptr));
            const std::string programa = carpeta + "\\MSINFO32.EXE";
            if (p.atributos == FILE_ATTRIBUTE_DIRECTORY) {
                ASSERT_TRUE(CreateDirectoryA(programa.c_str(), nullptr));
            } else if (p.atributos != 0) {
                const HANDLE archivo = CreateFileA(programa.c_str(), GENERIC_WRITE, 0, nullptr,
                                                   CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
                ASSERT_NE(archivo, INVALID_HANDLE_VALUE);
                CloseHandle(archivo);
                ASSERT_TRUE(SetFileAttributesA(programa.c_str(), p.atributos));
                // Sin atributos guardados, la prueba de un archivo oculto no probaría nada.
                ASSERT_TRUE(p.atributos == FILE_ATTRIBUTE_NORMAL ||
                            (GetFileAttributesA(programa.c_str()) & p.atributos) != 0)
                    << p.carpeta;
            }
        }
        BorrarValores();
    }

    void TearDown() override {
        BorrarValores();
        for (const Preparada& p : Carpetas) {
            const std::string programa = Carpeta(p.carpeta) + "\\MSINFO32.EXE";
            SetFileAttributesA(programa.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(programa.c_str());
            RemoveDirectoryA(programa.c_str());
            RemoveDirectoryA(Carpeta(p.carpeta).c_str());
        }
        RemoveDirectoryA(raiz_.c_str());
    }

    std::string Carpeta(const char* nombre) const { return raiz_ + "\\" + nombre; }

    std::string raiz_;
};

struct Caso {
    const char* nombre;
    bool rutaSinDatos;   // "PATH" de la primera clave, escrito sin datos; si no, falta
    const char* carpeta; // la que da "MSINFO" de la segunda clave
    bool arranca;        // si arranca el MSINFO32.EXE de esa carpeta; si no, avisa
};

// Un caso fallido se nombra por su nombre.
void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class StartSysInfoEnWindows : public SistemaWindows, public ::testing::WithParamInterface<Caso> {};

TEST_P(StartSysInfoEnWindows, ArrancaSoloUnArchivoComun) {
    const Caso& caso = GetParam();
    if (caso.rutaSinDatos) {
        EscribirTexto(ClaveRuta, "PATH", "");
    }
    EscribirTexto(ClaveCarpeta, "MSINFO", Carpeta(caso.carpeta) + '\0');
    registro::RegistroWindows registro;
    ui::PruebaArchivoWindows archivos;
    LanzadorQueAnota lanzador;
    CajaGrabadora cajas;

    ui::StartSysInfo({registro, lanzador, archivos, cajas});

    if (caso.arranca) {
        EXPECT_EQ(lanzador.intentos,
                  std::vector<std::string>{Carpeta(caso.carpeta) + "\\MSINFO32.EXE"});
        EXPECT_TRUE(cajas.avisos.empty());
    } else {
        EXPECT_TRUE(lanzador.intentos.empty());
        EXPECT_EQ(cajas.avisos, std::vector<Aviso>{ui::SinInformacionDelSistema});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Carpetas, StartSysInfoEnWindows,
    ::testing::Values(Caso{"ArchivoComun", false, "Comun", true},
                      Caso{"ArchivoDeSoloLectura", false, "SoloLectura", true},
                      Caso{"ArchivoOculto", false, "Oculto", false},
                      Caso{"ArchivoDelSistema", false, "Sistema", false},
                      Caso{"UnaCarpetaConSuNombre", false, "Carpeta", false},
                      Caso{"SinElPrograma", false, "Vacia", false},
                      // Una ruta sin datos es un error: avisa aunque la carpeta tenga el programa.
                      Caso{"RutaSinDatos", true, "Comun", false}),
    [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
} // namespace zefrona::prueba
