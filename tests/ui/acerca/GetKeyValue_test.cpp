// La lectura de un valor del registro sobre un registro en memoria: qué texto deja cada tipo,
// dónde se corta, y que la clave siempre se cierra.
#include "RegistroFalso.h"
#include "ui/acerca/registro/GetKeyValue.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zefrona::prueba {
namespace {

const std::string Ruta = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";

using enum Lectura;

struct Caso {
    const char* nombre;
    std::optional<ValorFalso> valor; // sin valor: la clave existe pero el valor no
    Lectura lectura;
    std::string textoFinal;
};

// Un caso fallido se nombra por su nombre, no por sus bytes.
void PrintTo(const Caso& caso, std::ostream* salida) {
    *salida << caso.nombre;
}

std::string Letras(std::size_t cuantas) {
    return std::string(cuantas, 'x');
}

class GetKeyValueDeUnValor : public ::testing::TestWithParam<Caso> {};

TEST_P(GetKeyValueDeUnValor, DejaElTextoQueCorresponde) {
    const Caso& caso = GetParam();
    RegistroFalso registro;
    registro.CrearClave(RaizMaquinaLocal, Ruta);
    if (caso.valor) {
        registro.Poner(RaizMaquinaLocal, Ruta, "PATH", *caso.valor);
    }

    std::string texto = "previo";
    const Lectura lectura = LeerValor(registro, RaizMaquinaLocal, Ruta, "PATH", texto);

    EXPECT_EQ(lectura, caso.lectura);
    EXPECT_EQ(texto, caso.textoFinal);
    // Solo para consultar valores: un usuario común no puede abrir HKLM para escribir.
    ASSERT_EQ(registro.aperturas.size(), 1u);
    EXPECT_EQ(registro.aperturas[0].permiso, 0x0001u);
    EXPECT_EQ(registro.abiertas.size(), 1u);
    EXPECT_TRUE(registro.TodoCerrado());

    // La respuesta de sí o no: un valor sin datos, como uno que falta, no se leyó.
    std::string otro = "previo";
    EXPECT_EQ(GetKeyValue(registro, RaizMaquinaLocal, Ruta, "PATH", otro), caso.lectura == Leida);
    EXPECT_EQ(otro, caso.textoFinal);
    EXPECT_TRUE(registro.TodoCerrado());
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, GetKeyValueDeUnValor,
    ::testing::Values(
        Caso{"Texto", Texto("C:\\Archivos\\msinfo32.exe"), Leida, "C:\\Archivos\\msinfo32.exe"},
        Caso{"TextoSinCeroFinal", ValorFalso{TipoTexto, "abc"}, Leida, "abc"},
        Caso{"TextoVacio", Texto(""), Leida, ""},
        Caso{"TextoQueLlenaElLugar", Texto(Letras(1023)), Leida, Letras(1023)},
        Caso{"TextoUnByteDeMas", Texto(Letras(1024)), NoEncontrada, ""},
        Caso{"Numero", Numero32(42), Leida, "42"},
        Caso{"NumeroConElByteAltoEnCero", Numero32(0x00123456), Leida, "1193046"},
        Caso{"NumeroConElByteBajoEnCero", Numero32(0x12345600), Leida, "305419776"},
        Caso{"NumeroMaximo", Numero32(0xFFFFFFFF), Leida, "4294967295"},
        Caso{"NumeroCero", Numero32(0), Leida, "0"},
        Caso{"Binario", ValorFalso{3, "\x01\x02"}, Leida, "previo"},
        Caso{"TextoConVariables", ValorFalso{2, std::string("%WINDIR%\0", 9)}, Leida, "previo"},
        Caso{"ValorSinDatos", ValorFalso{TipoTexto, ""}, SinDatos, ""},
        Caso{"NumeroSinDatos", ValorFalso{TipoNumero32, ""}, SinDatos, ""},
        Caso{"ValorQueFalta", std::nullopt, NoEncontrada, ""}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(GetKeyValue, UnaClaveQueFaltaNoSeCierra) {
    RegistroFalso registro;
    registro.Poner(RaizUsuarioActual, Ruta, "PATH", Texto("C:\\de\\otro\\usuario.exe"));

    std::string texto = "previo";
    EXPECT_FALSE(GetKeyValue(registro, RaizMaquinaLocal, Ruta, "PATH", texto));
    EXPECT_EQ(texto, "");
    EXPECT_TRUE(registro.abiertas.empty());
    EXPECT_TRUE(registro.cerradas.empty());
}

} // namespace
} // namespace zefrona::prueba
