/*
 * Answers registry calls where there is no registry: opening the one known key yields a fixed
 * number, and querying its value searches the PATH folders anew and returns the program found as
 * registry text. The key holds no resource, so closing it does nothing. The only state is the
 * function that supplies the folders.
 */
#include "RegistroPortatil.h"

#include "BuscarPrograma.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace zefrona::registro {

namespace {

// La única clave que existe aquí.
constexpr Clave ClaveDeInformacion = 1;

// En el registro, mayúsculas y minúsculas dan lo mismo en nombres de claves y valores.
bool MismoNombre(std::string_view a, std::string_view b) {
    // Folds ASCII letters only, whatever the locale: 'A' (65) becomes 97.
    const auto minuscula = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
    return std::ranges::equal(a, b, [&](char x, char y) {
        return minuscula(static_cast<unsigned char>(x)) == minuscula(static_cast<unsigned char>(y));
    });
}

std::string PathDelEntorno() {
    const char* path = std::getenv("PATH");
    // An unset PATH becomes empty text, since a std::string cannot be built from a null pointer.
    return path ? path : "";
}

} // namespace

RegistroPortatil::RegistroPortatil(std::function<std::string()> leerPath)
    : leerPath_(std::move(leerPath)) {}

RegistroPortatil::RegistroPortatil() : RegistroPortatil(PathDelEntorno) {}

Resultado RegistroPortatil::AbrirClave(std::uint32_t raiz, const std::string& ruta,
                                       std::uint32_t /*permiso*/, Clave& clave) {
    if (raiz != RaizMaquinaLocal ||
        !MismoNombre(ruta, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO")) {
        return NoExiste;
    }
    clave = ClaveDeInformacion;
    return Correcto;
}

Resultado RegistroPortatil::ConsultarValor(Clave clave, const std::string& nombre,
                                           std::uint32_t& tipo, std::span<char> datos,
                                           std::uint32_t& tamano) {
    if (clave != ClaveDeInformacion) {
        return ClaveInvalida;
    }
    if (!MismoNombre(nombre, "PATH")) {
        return NoExiste;
    }
    // Finding no program counts as a missing value, so LeerValor gives NoEncontrada rather than
    // SinDatos.
    const auto programa = BuscarPrograma(ProgramasDeInformacion, leerPath_());
    if (!programa) {
        return NoExiste;
    }
    // Como un texto del registro: con su cero final.
    tipo = TipoTexto;
    // Set before the size check, so the caller learns the length needed even when nothing is
    // copied: "/usr/bin/hardinfo" has 17 characters and gives 18.
    tamano = static_cast<std::uint32_t>(programa->size() + 1);
    if (tamano > datos.size()) {
        return LugarInsuficiente;
    }
    std::memcpy(datos.data(), programa->c_str(), tamano);
    return Correcto;
}

void RegistroPortatil::CerrarClave(Clave /*clave*/) {}

} // namespace zefrona::registro
