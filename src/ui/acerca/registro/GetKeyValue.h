#pragma once

#include <cstdint>
#include <string>

namespace zefrona::registro {

class Registro;

// Cómo terminó una lectura. Una clave o un valor que faltan, o un valor que no cabe en 1024
// bytes, no se encuentran; un valor sin datos sí está, pero no tiene texto que recortar: es un
// error de lectura, y quien lee decide qué hacer con él.
enum class Lectura { Leida, NoEncontrada, SinDatos };

// Lee el valor SubKeyRef de la clave KeyName bajo la raíz KeyRoot y deja su texto en KeyVal.
// Un texto queda tal cual; un número de 32 bits, en cifras decimales; otro tipo deja KeyVal como
// vino. Si no se leyó, KeyVal queda vacío.
Lectura LeerValor(Registro& registro, std::uint32_t KeyRoot, const std::string& KeyName,
                  const std::string& SubKeyRef, std::string& KeyVal);

// Lo mismo con una respuesta de sí o no: true solo si se leyó. Un valor sin datos responde false,
// como uno que falta.
bool GetKeyValue(Registro& registro, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal);

} // namespace zefrona::registro
