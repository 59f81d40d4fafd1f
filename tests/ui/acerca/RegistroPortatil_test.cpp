// El registro de los sistemas sin registro: busca el programa de información en las carpetas de
// PATH, en una carpeta temporal con programas de mentira.
#include "ui/acerca/registro/BuscarPrograma.h"
#include "ui/acerca/registro/GetKeyValue.h"
#include "ui/acerca/registro/RegistroPortatil.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <stdlib.h>
#include <string>

namespace zefrona::registro {
namespace {

namespace fs = std::filesystem;

// Gives each test its own new folder and puts the working directory back afterwards, so tests
// share neither programs nor location.
class CarpetaTemporal : public ::testing::Test {
protected:
    void SetUp() override {
        std::string plantilla = (fs::temp_directory_path() / "zefrona-path-XXXXXX").string();
        // mkdtemp creates the folder and writes its final name over the X's in this same string,
        // which is why raiz_ is taken from it afterwards.
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        raiz_ = plantilla;
        cwd_ = fs::current_path();
    }

    void TearDown() override {
        // Leaves the folder before deleting it, since a test may have made it the working
        // directory.
        fs::current_path(cwd_);
        fs::remove_all(raiz_);
    }

    // Crea un archivo en la subcarpeta dada, ejecutable o no, y devuelve su ruta.
    std::string Programa(const std::string& carpeta, const std::string& nombre,
                         bool ejecutable = true) {
        fs::create_directories(raiz_ / carpeta);
        const fs::path ruta = raiz_ / carpeta / nombre;
        std::ofstream(ruta) << "#!/bin/sh\n";
        // With owner_read alone the file exists under the right name but cannot be run, which is
        // the case the search has to skip.
        fs::permissions(ruta, ejecutable ? fs::perms::owner_all : fs::perms::owner_read);
        return ruta.string();
    }

    std::string Carpeta(const std::string& carpeta) const { return (raiz_ / carpeta).string(); }

    fs::path raiz_;
    fs::path cwd_;
};

using BuscarProgramaEnPath = CarpetaTemporal;

// Folder a comes first in PATH, but hardinfo comes before gnome-system-monitor in
// ProgramasDeInformacion, so the program in b wins.
TEST_F(BuscarProgramaEnPath, ElOrdenDeLaListaMandaSobreElDePath) {
    Programa("a", "gnome-system-monitor");
    const auto hardinfo = Programa("b", "hardinfo");

    EXPECT_EQ(BuscarPrograma(ProgramasDeInformacion, Carpeta("a") + ":" + Carpeta("b")), hardinfo);
}

TEST_F(BuscarProgramaEnPath, ConElMismoNombreGanaLaPrimeraCarpeta) {
    const auto primero = Programa("a", "kinfocenter");
    Programa("b", "kinfocenter");

    // The slash at the end of the first folder must not be doubled in the resulting path.
    EXPECT_EQ(BuscarPrograma(ProgramasDeInformacion, Carpeta("b") + "/:" + Carpeta("a")),
              Carpeta("b") + "/kinfocenter");
    EXPECT_EQ(BuscarPrograma(ProgramasDeInformacion, Carpeta("a") + ":" + Carpeta("b")), primero);
}

TEST_F(BuscarProgramaEnPath, SaltaLoQueNoSePuedeEjecutar) {
    Programa("a", "kinfocenter", false);
    // A directory usually carries execute permission too, so permission alone does not make a
    // program: this one has a name from the list and must be passed over.
    fs::create_directories(raiz_ / "a" / "hardinfo2");
    const auto hardinfo = Programa("b", "hardinfo");

    EXPECT_EQ(BuscarPrograma(ProgramasDeInformacion, Carpeta("a") + ":" + Carpeta("b")), hardinfo);
}

TEST_F(BuscarProgramaEnPath, SinCarpetasCompletasNoHayPrograma) {
    Programa("a", "hardinfo");
    // The working directory now holds a runnable hardinfo. A search that took an empty entry or
    // "." as the current folder, as a shell does, would find it and fail the test.
    fs::current_path(raiz_ / "a");

    for (const std::string path : {"", ":", ".", "::.:a", "sin/barra/inicial"}) {
        EXPECT_EQ(BuscarPrograma(ProgramasDeInformacion, path), std::nullopt) << path;
    }
}

using RegistroSinWindows = CarpetaTemporal;

TEST_F(RegistroSinWindows, LaPrimeraBusquedaDaLaRutaDelPrograma) {
    const auto hardinfo = Programa("bin", "hardinfo");
    // The function supplies the folder list, so the test chooses what is searched without changing
    // the PATH of the process.
    RegistroPortatil registro([this] { return Carpeta("bin"); });

    std::string ruta;
    EXPECT_TRUE(GetKeyValue(registro, RaizMaquinaLocal, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                            "PATH", ruta));
    EXPECT_EQ(ruta, hardinfo);

    // El registro no distingue mayúsculas.
    ruta.clear();
    EXPECT_TRUE(GetKeyValue(registro, RaizMaquinaLocal, "software\\microsoft\\shared tools\\msinfo",
                            "path", ruta));
    EXPECT_EQ(ruta, hardinfo);
}

TEST_F(RegistroSinWindows, CualquierOtraBusquedaNoEncuentraNada) {
    Programa("bin", "hardinfo");
    RegistroPortatil registro([this] { return Carpeta("bin"); });
    struct Busqueda {
        std::uint32_t raiz;
        const char* clave;
        const char* valor;
    };
    // The first row is the second search made by "System Info...", which has no answer here. The
    // others each change one part of the search that does work: the root, the value name or the
    // key.
    const Busqueda busquedas[] = {
        {RaizMaquinaLocal, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO"},
        {RaizUsuarioActual, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH"},
        {RaizMaquinaLocal, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "MSINFO"},
        {RaizMaquinaLocal, "SOFTWARE\\Microsoft\\Shared Tools", "PATH"},
    };
    for (const auto& busqueda : busquedas) {
        // Starts with text in it to show that a failed read empties it instead of leaving the
        // earlier content.
        std::string texto = "previo";
        EXPECT_FALSE(GetKeyValue(registro, busqueda.raiz, busqueda.clave, busqueda.valor, texto))
            << busqueda.clave << " " << busqueda.valor;
        EXPECT_EQ(texto, "");
    }
}

TEST_F(RegistroSinWindows, SinProgramaEnPathNoHayRuta) {
    // The folder exists and holds an executable, but its name is not one of those searched for.
    Programa("bin", "otro-programa");
    RegistroPortatil registro([this] { return Carpeta("bin"); });

    std::string ruta;
    EXPECT_FALSE(GetKeyValue(registro, RaizMaquinaLocal,
                             "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", ruta));
}

// Una ruta que no cabe en el lugar de la lectura no se copia: se responde como el sistema.
TEST_F(RegistroSinWindows, UnaRutaDemasiadoLargaNoSeLee) {
    // Five names of 200 letters keep each one under the usual limit of 255 for a single name,
    // while the whole path grows too long. This part has 1006 characters; "/hardinfo" and the
    // slash before it bring it to 1016, and the temporary folder's own path takes it past the 1023
    // that fit with a final zero.
    const std::string honda = "a/" + std::string(200, 'b') + "/" + std::string(200, 'c') + "/" +
                              std::string(200, 'd') + "/" + std::string(200, 'e') + "/" +
                              std::string(200, 'f');
    Programa(honda, "hardinfo");
    RegistroPortatil registro([&] { return Carpeta(honda); });

    std::string ruta = "previo";
    EXPECT_FALSE(GetKeyValue(registro, RaizMaquinaLocal,
                             "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", ruta));
    // The path is not cut short to fit: the caller gets an empty text, the same as for a missing
    // value.
    EXPECT_EQ(ruta, "");
}

} // namespace
} // namespace zefrona::registro
