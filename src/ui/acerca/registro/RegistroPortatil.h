#pragma once

#include "Registro.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zefrona::registro {

// Los programas de información del sistema que se buscan donde no hay registro de Windows, en
// este orden de preferencia.
inline constexpr std::array<std::string_view, 4> ProgramasDeInformacion{
    "kinfocenter", "hardinfo2", "hardinfo", "gnome-system-monitor"};

// Un registro para sistemas que no lo tienen. Solo conoce un valor: "PATH" de la clave
// "SOFTWARE\Microsoft\Shared Tools\MSINFO" bajo HKEY_LOCAL_MACHINE, que da la ruta completa del
// primer programa de información que aparece en PATH. Cualquier otra clave o valor no existe.
class RegistroPortatil final : public Registro {
public:
    // leerPath da las carpetas donde buscar; se consulta en cada lectura, para encontrar un
    // programa instalado con el juego abierto.
    explicit RegistroPortatil(std::function<std::string()> leerPath);
    RegistroPortatil();

    Resultado AbrirClave(std::uint32_t raiz, const std::string& ruta, std::uint32_t permiso,
                         Clave& clave) override;
    Resultado ConsultarValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                             std::span<char> datos, std::uint32_t& tamano) override;
    void CerrarClave(Clave clave) override;

private:
    std::function<std::string()> leerPath_;
};

} // namespace zefrona::registro
