#pragma once

// Una secuencia escrita como código C++ y la prueba de regresión lista para pegar que la repite.
// Sirve para cualquier evento con tipo, dato y nivel y un NombreDe(tipo): los de la partida y los
// de la ventana.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zefrona::robustez {

// {ClicJugador, 37}, {Tic2, 0, 1}, ... (con "using enum Tipo;"), cuatro por renglón.
template <class Ev> std::string CodigoDe(const std::vector<Ev>& secuencia) {
    std::string codigo;
    for (std::size_t i = 0; i < secuencia.size(); ++i) {
        const Ev& e = secuencia[i];
        codigo += "{";
        codigo += NombreDe(e.tipo);
        if (e.dato != 0 || e.nivel != 0) {
            codigo += ", " + std::to_string(e.dato);
        }
        if (e.nivel != 0) {
            codigo += ", " + std::to_string(e.nivel);
        }
        codigo += "},";
        // Cuatro eventos por renglón se leen de un vistazo.
        codigo += (i % 4 == 3 || i + 1 == secuencia.size()) ? "\n" : " ";
    }
    return codigo;
}

// Lo que lleva la prueba: la falla ya descrita, la semilla, los largos y la secuencia mínima
// escrita con CodigoDe; "grupo" es el primer nombre de TEST y "corrida" la clase que la repite.
struct Regresion {
    std::string_view grupo;
    std::string_view corrida;
    std::string falla;
    std::uint64_t semilla = 0;
    std::size_t largoOriginal = 0;
    std::size_t largoMinimo = 0;
    std::string codigo;
};

inline std::string TextoDeRegresion(const Regresion& r) {
    const std::string semilla = std::to_string(r.semilla);
    std::string texto = "Regla rota: " + r.falla + ", semilla " + semilla + "; la secuencia de " +
                        std::to_string(r.largoOriginal) + " eventos se encoge a " +
                        std::to_string(r.largoMinimo) + ":\n\n";
    texto += "TEST(" + std::string(r.grupo) + ", Semilla" + semilla + ") {\n";
    texto += "    using enum Tipo;\n";
    texto += "    " + std::string(r.corrida) + " corrida(" + semilla + ");\n";
    texto += "    const auto falla = corrida.Repetir({\n";
    for (std::size_t inicio = 0; inicio < r.codigo.size();) {
        const auto fin = r.codigo.find('\n', inicio);
        texto += "        " + r.codigo.substr(inicio, fin - inicio + 1);
        inicio = fin + 1;
    }
    texto += "    });\n";
    texto += "    EXPECT_FALSE(falla) << Describir(falla);\n";
    texto += "}\n";
    return texto;
}

} // namespace zefrona::robustez
