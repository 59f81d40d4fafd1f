// El registro de Windows de verdad, bajo Wine: la prueba escribe sus propios valores en una
// clave de HKEY_CURRENT_USER y los lee con GetKeyValue a través de RegistroWindows.
#include "ui/acerca/registro/GetKeyValue.h"
#include "ui/acerca/registro/RegistroWindows.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <span>
#include <string>
#include <windows.h>

namespace zefrona::registro {
namespace {

// La clave de la prueba se borra entera antes y después de cada caso: el prefijo de Wine dura
// de una corrida a la otra.
const char* const ClaveDelJuego = "Software\\Zefrona";
const std::string ClavePrueba = "Software\\Zefrona\\Pruebas";

std::string ConCeroFinal(std::string texto) {
    texto += '\0';
    return texto;
}

// Un número de 32 bits como lo guarda el registro: del byte menos significativo al más.
std::string Bytes32(std::uint32_t numero) {
    std::string bytes;
    for (int i = 0; i < 4; ++i) {
        bytes += static_cast<char>((numero >> (8 * i)) & 0xFF);
    }
    return bytes;
}

struct ValorEscrito {
    const char* nombre;
    DWORD tipo;
    std::string datos;
};

const std::string Lleno(1023, 'x'); // con su cero, 1024 bytes: cabe justo
const std::string Largo(1100, 'y'); // no cabe
const std::string Ruta = "C:\\Archivos de programa\\Info\\msinfo32.exe";

const ValorEscrito Valores[] = {
    {"Texto", REG_SZ, ConCeroFinal(Ruta)},
    {"TextoSinCero", REG_SZ, "abc"},
    {"Numero", REG_DWORD, Bytes32(0x12345678)},
    {"NumeroConElByteAltoEnCero", REG_DWORD, Bytes32(0x00ABCDEF)},
    {"Vacio", REG_SZ, ""},
    {"Lleno", REG_SZ, ConCeroFinal(Lleno)},
    {"Largo", REG_SZ, ConCeroFinal(Largo)},
    {"Binario", REG_BINARY, "\x01\x02"},
};

// Pasa cada llamada al registro de Windows y anota lo que se ve desde fuera: cuántas claves se
// abren y se cierran, si con la clave abierta se podía escribir y si, al terminar, la última
// clave abierta ya no sirve.
class RegistroQueMira final : public Registro {
public:
    Resultado AbrirClave(std::uint32_t raiz, const std::string& ruta, std::uint32_t permiso,
                         Clave& clave) override {
        const Resultado resultado = windows_.AbrirClave(raiz, ruta, permiso, clave);
        if (resultado == Correcto) {
            ++abiertas;
            ultima_ = reinterpret_cast<HKEY>(clave);
            const BYTE nada = 0;
            sePodiaEscribir |=
                RegSetValueExA(ultima_, "Intruso", 0, REG_BINARY, &nada, 1) == ERROR_SUCCESS;
        }
        return resultado;
    }

    Resultado ConsultarValor(Clave clave, const std::string& nombre, std::uint32_t& tipo,
                             std::span<char> datos, std::uint32_t& tamano) override {
        return windows_.ConsultarValor(clave, nombre, tipo, datos, tamano);
    }

    void CerrarClave(Clave clave) override {
        ++cerradas;
        windows_.CerrarClave(clave);
    }

    bool UltimaClaveCerrada() const {
        return ultima_ != nullptr &&
               RegQueryInfoKeyA(ultima_, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                nullptr, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS;
    }

    int abiertas = 0;
    int cerradas = 0;
    bool sePodiaEscribir = false;

private:
    RegistroWindows windows_;
    HKEY ultima_ = nullptr;
};

class RegistroDeVerdad : public ::testing::Test {
protected:
    void SetUp() override {
        RegDeleteTreeA(HKEY_CURRENT_USER, ClaveDelJuego);
        HKEY clave = nullptr;
        ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, ClavePrueba.c_str(), 0, nullptr, 0,
                                  KEY_SET_VALUE, nullptr, &clave, nullptr),
                  ERROR_SUCCESS);
        for (const ValorEscrito& valor : Valores) {
            EXPECT_EQ(RegSetValueExA(clave, valor.nombre, 0, valor.tipo,
                                     reinterpret_cast<const BYTE*>(valor.datos.data()),
                                     static_cast<DWORD>(valor.datos.size())),
                      ERROR_SUCCESS)
                << valor.nombre;
        }
        RegCloseKey(clave);
    }

    void TearDown() override { RegDeleteTreeA(HKEY_CURRENT_USER, ClaveDelJuego); }

    RegistroQueMira registro;
};

struct Caso {
    const char* nombre;
    const char* valor;
    bool leido;
    std::string textoFinal;
};

// Un caso fallido se nombra por su nombre, no por sus bytes.
void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

class LeerUnValor : public RegistroDeVerdad, public ::testing::WithParamInterface<Caso> {};

TEST_P(LeerUnValor, DejaElTextoQueCorrespondeYCierraLaClave) {
    const Caso& caso = GetParam();

    std::string texto = "previo";
    const bool leido = GetKeyValue(registro, RaizUsuarioActual, ClavePrueba, caso.valor, texto);

    EXPECT_EQ(leido, caso.leido);
    EXPECT_EQ(texto, caso.textoFinal);
    EXPECT_EQ(registro.abiertas, 1);
    EXPECT_EQ(registro.cerradas, 1);
    EXPECT_TRUE(registro.UltimaClaveCerrada());
    EXPECT_FALSE(registro.sePodiaEscribir) << "la clave se abre solo para consultar";
}

INSTANTIATE_TEST_SUITE_P(Valores, LeerUnValor,
                         ::testing::Values(Caso{"Texto", "Texto", true, Ruta},
                                           Caso{"TextoSinCeroFinal", "TextoSinCero", true, "abc"},
                                           Caso{"Numero", "Numero", true, "305419896"},
                                           Caso{"NumeroConElByteAltoEnCero",
                                                "NumeroConElByteAltoEnCero", true, "11259375"},
                                           Caso{"ValorSinDatos", "Vacio", false, ""},
                                           Caso{"TextoQueLlenaElLugar", "Lleno", true, Lleno},
                                           Caso{"TextoDeMasDe1024Bytes", "Largo", false, ""},
                                           Caso{"OtroTipo", "Binario", true, "previo"},
                                           Caso{"ValorQueFalta", "NoEsta", false, ""}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(RegistroDeVerdad, UnaClaveQueFaltaNoSeAbreNiSeCierra) {
    std::string texto = "previo";

    EXPECT_FALSE(
        GetKeyValue(registro, RaizUsuarioActual, ClavePrueba + "\\NoEsta", "Texto", texto));

    EXPECT_EQ(texto, "");
    EXPECT_EQ(registro.abiertas, 0);
    EXPECT_EQ(registro.cerradas, 0);
}

// Un valor que no cabe no se copia, y el tamaño dice cuánto haría falta.
TEST_F(RegistroDeVerdad, UnValorQueNoCabeDiceSuTamano) {
    RegistroWindows windows;
    Clave clave{};
    ASSERT_EQ(windows.AbrirClave(RaizUsuarioActual, ClavePrueba, PermisoConsultar, clave),
              Correcto);
    std::string lugar(1024, '\0');
    std::uint32_t tipo = 0;
    std::uint32_t tamano = 0;

    EXPECT_EQ(windows.ConsultarValor(clave, "Largo", tipo, lugar, tamano), LugarInsuficiente);
    EXPECT_EQ(tamano, Largo.size() + 1);
    EXPECT_EQ(windows.ConsultarValor(clave, "NoEsta", tipo, lugar, tamano), NoExiste);
    windows.CerrarClave(clave);
}

// HKEY_LOCAL_MACHINE, donde el juego busca de verdad: su raíz de 32 bits llega bien a las
// llamadas de 64 bits, y la clave se abre sin derecho a escribir.
TEST(RegistroDeLaMaquina, SeLeeSinPoderEscribir) {
    RegistroQueMira registro;
    std::string version;

    EXPECT_TRUE(GetKeyValue(registro, RaizMaquinaLocal,
                            "SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", "CurrentVersion",
                            version));

    EXPECT_FALSE(version.empty());
    EXPECT_FALSE(registro.sePodiaEscribir);
    EXPECT_TRUE(registro.UltimaClaveCerrada());
}

} // namespace
} // namespace zefrona::registro
