#include "Explorador.h"

#include "Encoger.h"

namespace zefrona::robustez {

std::string Hallazgo::Texto() const {
    std::string texto = "Regla rota: " + Describir(falla) + ", semilla " + std::to_string(semilla) +
                        "; la secuencia de " + std::to_string(largoOriginal) +
                        " eventos se encoge a " + std::to_string(minima.size()) + ":\n\n";
    texto += "TEST(Regresion, Semilla" + std::to_string(semilla) + ") {\n";
    texto += "    using enum Tipo;\n";
    texto += "    Corrida corrida(" + std::to_string(semilla) + ");\n";
    texto += "    const auto falla = corrida.Repetir({\n";
    std::string codigo = ComoCodigo(minima);
    for (std::size_t inicio = 0; inicio < codigo.size();) {
        const auto fin = codigo.find('\n', inicio);
        texto += "        " + codigo.substr(inicio, fin - inicio + 1);
        inicio = fin + 1;
    }
    texto += "    });\n";
    texto += "    EXPECT_FALSE(falla) << Describir(falla);\n";
    texto += "}\n";
    return texto;
}

std::optional<std::size_t> FallaTrasConLaRegla(std::uint64_t semilla, const Secuencia& secuencia,
                                               const std::string& regla) {
    Corrida corrida(semilla);
    const auto falla = corrida.Repetir(secuencia);
    if (falla && falla->regla == regla) {
        return falla->consumidos;
    }
    return std::nullopt;
}

Informe Explorar(const Plan& plan) {
    Informe informe;
    for (std::uint64_t semilla = plan.primeraSemilla; semilla < plan.primeraSemilla + plan.semillas;
         ++semilla) {
        Corrida corrida(semilla);
        // Una de cada diez corridas puede cerrar el programa en cualquier momento; las demás
        // juegan sin ese final, que las cortaría temprano.
        Pesos pesos = plan.pesos;
        pesos.salir = semilla % 10 == 0 ? plan.pesos.salir : 0;
        Generador generador(semilla, pesos);
        const auto falla = corrida.Explorar(plan.eventosPorSemilla,
                                            [&](const Partida& partida, const Controles& casillas) {
                                                return generador.Trozo(partida, casillas);
                                            });
        informe.cuentas += corrida.cuentas();
        if (falla) {
            Hallazgo hallazgo{semilla, *falla, falla->consumidos, {}};
            hallazgo.minima = Encoger(corrida.Anotados(), [&](const Secuencia& secuencia) {
                return FallaTrasConLaRegla(semilla, secuencia, falla->regla);
            });
            informe.hallazgo = hallazgo;
            return informe;
        }
    }
    return informe;
}

} // namespace zefrona::robustez
