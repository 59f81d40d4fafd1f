#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zefrona::registro {

// Las raíces del registro tal como las pasa el juego: números de 32 bits.
inline constexpr std::uint32_t RaizUsuarioActual = 0x80000001u; // HKEY_CURRENT_USER
inline constexpr std::uint32_t RaizMaquinaLocal = 0x80000002u;  // HKEY_LOCAL_MACHINE

// Los tipos de valor que el cuadro "Acerca del autor" distingue.
inline constexpr std::uint32_t TipoTexto = 1;    // REG_SZ
inline constexpr std::uint32_t TipoNumero32 = 4; // REG_DWORD

// Solo consultar valores (KEY_QUERY_VALUE): el juego nunca escribe en el registro.
inline constexpr std::uint32_t PermisoConsultar = 0x0001;

// Los resultados de las llamadas, con los números del sistema.
using Resultado = std::int32_t;
inline constexpr Resultado Correcto = 0;
inline constexpr Resultado NoExiste = 2;            // ERROR_FILE_NOT_FOUND
inline constexpr Resultado AccesoDenegado = 5;      // ERROR_ACCESS_DENIED
inline constexpr Resultado ClaveInvalida = 6;       // ERROR_INVALID_HANDLE
inline constexpr Resultado LugarInsuficiente = 234; // ERROR_MORE_DATA

// Una clave abierta; solo el registro que la abrió sabe qué es.
using Clave = std::uintptr_t;

// Las tres llamadas con que se lee un valor: abrir la clave, consultar el valor, cerrarla.
class Registro {
public:
    virtual ~Registro() = default;

    virtual Resultado AbrirClave(std::uint32_t raiz, const std::string& ruta, std::uint32_t permiso,
                                 Clave& clave) = 0;

    // Copia los datos del valor en datos. tamano sale con el largo de los datos en bytes, o con
    // el que harían falta si no caben (y entonces el resultado es LugarInsuficiente).
    virtual Resultado ConsultarValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                                     std::span<char> datos, std::uint32_t& tamano) = 0;

    virtual void CerrarClave(Clave clave) = 0;
};

} // namespace zefrona::registro
