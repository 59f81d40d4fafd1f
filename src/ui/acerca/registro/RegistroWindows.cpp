/*
 * Reads the Windows registry behind the Registro interface, converting between its integer handles
 * and HKEY. Result codes pass through unchanged because Registro.h uses the system's own numbers.
 * Each key opened successfully must go back through CerrarClave.
 */
#ifdef _WIN32

#include "RegistroWindows.h"

#include <windows.h>

namespace zefrona::registro {

namespace {

// Las raíces son números negativos de 32 bits: en 64 bits, HKEY_LOCAL_MACHINE es
// 0xFFFFFFFF80000002. Hay que extender el signo, no rellenar con ceros.
HKEY Raiz(std::uint32_t raiz) {
    return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(static_cast<LONG>(raiz)));
}

HKEY Abierta(Clave clave) {
    return reinterpret_cast<HKEY>(clave);
}

} // namespace

Resultado RegistroWindows::AbrirClave(std::uint32_t raiz, const std::string& ruta,
                                      std::uint32_t permiso, Clave& clave) {
    HKEY abierta = nullptr;
    const LONG resultado = RegOpenKeyExA(Raiz(raiz), ruta.c_str(), 0, permiso, &abierta);
    // On failure clave keeps its old value, so callers must check the result before using or
    // closing it.
    if (resultado == ERROR_SUCCESS) {
        clave = reinterpret_cast<Clave>(abierta);
    }
    return resultado;
}

Resultado RegistroWindows::ConsultarValor(Clave clave, const std::string& nombre,
                                          std::uint32_t& tipo, std::span<char> datos,
                                          std::uint32_t& tamano) {
    DWORD tipoLeido = 0;
    // largo goes in as the buffer's capacity and comes back as the data's size, or as the size
    // needed with ERROR_MORE_DATA.
    DWORD largo = static_cast<DWORD>(datos.size());
    const LONG resultado = RegQueryValueExA(Abierta(clave), nombre.c_str(), nullptr, &tipoLeido,
                                            reinterpret_cast<BYTE*>(datos.data()), &largo);
    tipo = tipoLeido;
    tamano = largo;
    return resultado;
}

void RegistroWindows::CerrarClave(Clave clave) {
    RegCloseKey(Abierta(clave));
}

} // namespace zefrona::registro

#endif
