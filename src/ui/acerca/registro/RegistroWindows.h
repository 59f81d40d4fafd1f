#pragma once

#ifdef _WIN32

#include "Registro.h"

#include <cstdint>
#include <span>
#include <string>

namespace zefrona::registro {

// El registro de Windows, con RegOpenKeyExA, RegQueryValueExA y RegCloseKey. Los textos van en
// la página de códigos del sistema, como los toman esas llamadas.
class RegistroWindows final : public Registro {
public:
    Resultado AbrirClave(std::uint32_t raiz, const std::string& ruta, std::uint32_t permiso,
                         Clave& clave) override;
    Resultado ConsultarValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                             std::span<char> datos, std::uint32_t& tamano) override;
    void CerrarClave(Clave clave) override;
};

} // namespace zefrona::registro

#endif
