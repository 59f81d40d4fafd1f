/*
 * Imitates the Windows registry in memory, so that code written against Registro can be tested
 * without one. A test fills it through CrearClave and Poner; the code under test then opens a key,
 * queries values through the number it received and closes it. That number leads through abiertas_
 * to the values held in claves_, until the key is closed. Key and value names are lowercased both
 * when stored and when looked up, so letter case does not matter. The public vectors record opens
 * and closes for the test to check afterwards.
 */
#pragma once

#include "ui/acerca/registro/Registro.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace zefrona::prueba {

using namespace zefrona::registro;

// Un valor guardado: su tipo y sus bytes tal cual.
struct ValorFalso {
    std::uint32_t tipo = TipoTexto;
    std::string datos;
};

// Un texto del registro, con su cero final.
inline ValorFalso Texto(std::string texto) {
    // The final zero counts as data: a text of 1023 letters takes 1024 bytes.
    return {TipoTexto, texto + '\0'};
}

// Un número de 32 bits, del byte menos significativo al más.
inline ValorFalso Numero32(std::uint32_t numero) {
    std::string bytes;
    // For example, 0x12345600 is stored as the bytes 00 56 34 12.
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((numero >> (8 * i)) & 0xFF);
    }
    return {TipoNumero32, bytes};
}

// Un registro en memoria que se porta como HKLM para un usuario común: solo se abre para leer.
// Anota cada apertura y cada cierre.
class RegistroFalso final : public Registro {
public:
    static constexpr std::uint32_t PermisosDeLectura = 0x20019; // KEY_READ

    struct Apertura {
        std::uint32_t raiz;
        std::string ruta;
        std::uint32_t permiso;
    };

    void CrearClave(std::uint32_t raiz, const std::string& ruta) {
        // The subscript alone creates the key with no values; if it already exists, its values
        // stay.
        claves_[{raiz, Minusculas(ruta)}];
    }

    void Poner(std::uint32_t raiz, const std::string& ruta, const std::string& nombre,
               ValorFalso valor) {
        // Creates the key if needed and replaces a value of the same name.
        claves_[{raiz, Minusculas(ruta)}][Minusculas(nombre)] = std::move(valor);
    }

    Resultado AbrirClave(std::uint32_t raiz, const std::string& ruta, std::uint32_t permiso,
                         Clave& clave) override {
        // Recorded before anything can fail, so refused and missing keys appear here too, but not
        // in abiertas.
        aperturas.push_back({raiz, ruta, permiso});
        // A test may throw from here to imitate a failing registry; no key has been opened yet, so
        // none is left to close.
        if (alAbrir) {
            alAbrir();
        }
        // One bit outside the reading mask is enough to refuse; 0x0001 is inside 0x20019 and
        // passes.
        if ((permiso & ~PermisosDeLectura) != 0) {
            return AccesoDenegado;
        }
        const auto hallada = claves_.find({raiz, Minusculas(ruta)});
        if (hallada == claves_.end()) {
            return NoExiste;
        }
        // Numbers start at 1 and are not reused, so each close can be matched to one open.
        clave = ++ultimaClave_;
        // The pointer survives later insertions, because a std::map does not move its elements.
        abiertas_[clave] = &hallada->second;
        abiertas.push_back(clave);
        return Correcto;
    }

    Resultado ConsultarValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                             std::span<char> datos, std::uint32_t& tamano) override {
        const auto abierta = abiertas_.find(clave);
        if (abierta == abiertas_.end()) {
            return ClaveInvalida;
        }
        const auto valor = abierta->second->find(Minusculas(nombre));
        if (valor == abierta->second->end()) {
            return NoExiste;
        }
        tipo = valor->second.tipo;
        // Type and size are set before the space check, so a caller whose buffer is too small
        // still learns the size needed, and its buffer is left untouched.
        tamano = static_cast<std::uint32_t>(valor->second.datos.size());
        if (tamano > datos.size()) {
            return LugarInsuficiente;
        }
        std::memcpy(datos.data(), valor->second.datos.data(), tamano);
        return Correcto;
    }

    void CerrarClave(Clave clave) override {
        cerradas.push_back(clave);
        abiertas_.erase(clave);
    }

    // Cada clave abierta se cerró una vez, y no se cerró ninguna otra.
    bool TodoCerrado() const {
        auto a = abiertas;
        auto c = cerradas;
        // Sorting copies makes the order of closing irrelevant while duplicates still count.
        std::ranges::sort(a);
        std::ranges::sort(c);
        return a == c;
    }

    std::vector<Apertura> aperturas;
    std::vector<Clave> abiertas;
    std::vector<Clave> cerradas;
    std::function<void()> alAbrir;

private:
    static std::string Minusculas(std::string texto) {
        // Changes only the letters A to Z, so 'A' (65) becomes 'a' (97); other bytes, accented
        // letters included, stay as they are.
        std::ranges::transform(texto, texto.begin(), [](unsigned char c) {
            return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        });
        return texto;
    }

    using Valores = std::map<std::string, ValorFalso>;
    std::map<std::tuple<std::uint32_t, std::string>, Valores> claves_;
    std::map<Clave, Valores*> abiertas_;
    Clave ultimaClave_ = 0;
};

} // namespace zefrona::prueba
