#pragma once

#include <cstdint>
#include <string>

namespace zefrona::registro {

class Registro;

// Lee el valor SubKeyRef de la clave KeyName bajo la raíz KeyRoot y deja su texto en KeyVal.
// Un texto queda tal cual; un número de 32 bits, en cifras decimales; otro tipo deja KeyVal como
// vino. Si la clave o el valor faltan, si no cabe en 1024 bytes o si está vacío, responde false
// con KeyVal vacío.
bool GetKeyValue(Registro& registro, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

} // namespace zefrona::registro
