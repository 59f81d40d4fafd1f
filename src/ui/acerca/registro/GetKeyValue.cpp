#include "GetKeyValue.h"

#include "Registro.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace zefrona::registro {

namespace {

// Cierra la clave por cualquier camino de salida.
class ClaveAbierta {
public:
    ClaveAbierta(Registro& registro, Clave clave) : registro_(registro), clave_(clave) {}
    ~ClaveAbierta() { registro_.CerrarClave(clave_); }
    ClaveAbierta(const ClaveAbierta&) = delete;
    ClaveAbierta& operator=(const ClaveAbierta&) = delete;

private:
    Registro& registro_;
    Clave clave_;
};

// Los bytes de un número de 32 bits vienen del menos al más significativo. Si el último era
// cero, el recorte del final ya lo quitó, y el número es el mismo.
std::string Numero32(std::string_view bytes) {
    std::uint32_t numero = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 4; ++i) {
        numero |= std::uint32_t(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return std::to_string(numero);
}

} // namespace

Lectura LeerValor(Registro& registro, std::uint32_t KeyRoot, const std::string& KeyName,
                  const std::string& SubKeyRef, std::string& KeyVal) {
    Clave clave{};
    if (registro.AbrirClave(KeyRoot, KeyName, PermisoConsultar, clave) != Correcto) {
        KeyVal.clear();
        return Lectura::NoEncontrada;
    }
    const ClaveAbierta cierre(registro, clave);

    std::array<char, 1024> lugar{};
    std::uint32_t tipo = 0;
    std::uint32_t tamano = 0;
    const Resultado leido = registro.ConsultarValor(clave, SubKeyRef, tipo, lugar, tamano);
    if (leido != Correcto || tamano > lugar.size()) {
        KeyVal.clear();
        return Lectura::NoEncontrada;
    }
    // Un valor sin datos no tiene nada que recortar.
    if (tamano == 0) {
        KeyVal.clear();
        return Lectura::SinDatos;
    }

    // Los textos traen su cero final; se quita si está.
    std::string_view datos(lugar.data(), tamano);
    if (datos.back() == '\0') {
        datos.remove_suffix(1);
    }

    if (tipo == TipoTexto) {
        KeyVal.assign(datos);
    } else if (tipo == TipoNumero32) {
        KeyVal = Numero32(datos);
    }
    return Lectura::Leida;
}

bool GetKeyValue(Registro& registro, std::uint32_t KeyRoot, const std::string& KeyName,
                 const std::string& SubKeyRef, std::string& KeyVal) {
    return LeerValor(registro, KeyRoot, KeyName, SubKeyRef, KeyVal) == Lectura::Leida;
}

} // namespace zefrona::registro
