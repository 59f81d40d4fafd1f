#include "Explorador.h"

#include "Encoger.h"
#include "Escribir.h"

namespace zefrona::robustez {

namespace {

bool TiraMal(std::uint64_t semilla) {
    return semilla % 4 == 3;
}

Pesos PesosDeLaSemilla(const Pesos& base, std::uint64_t semilla) {
    Pesos pesos = base;
    // Una de cada diez corridas puede cerrar el programa en cualquier momento; las demás
    // juegan sin ese final, que las cortaría temprano.
    pesos.salir = semilla % 10 == 0 ? base.salir : 0;
    // Y una de cada cuatro tira casi siempre a cualquier celda, repitiendo: sus partidas
    // duran hasta que la computadora agota las celdas que puede sortear y sigue más allá del
    // turno 65.
    if (TiraMal(semilla)) {
        pesos.aUnBarco = 0;
        pesos.sinTirar = 0.2;
        pesos.aCualquiera = 3;
    }
    return pesos;
}

} // namespace

std::string Hallazgo::Texto() const {
    return TextoDeRegresion({"Regresion", "Corrida", Describir(falla), semilla, largoOriginal,
                             minima.size(), ComoCodigo(minima)});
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

Hallazgo HallazgoEncogido(std::uint64_t semilla, const Falla& falla, const Secuencia& anotados) {
    Hallazgo hallazgo{semilla, falla, falla.consumidos, {}};
    hallazgo.minima = Encoger(anotados, [&](const Secuencia& secuencia) {
        return FallaTrasConLaRegla(semilla, secuencia, falla.regla);
    });
    return hallazgo;
}

Informe Explorar(const Plan& plan) {
    Informe informe;
    for (std::uint64_t semilla = plan.primeraSemilla; semilla < plan.primeraSemilla + plan.semillas;
         ++semilla) {
        Corrida corrida(semilla);
        Generador generador(semilla, PesosDeLaSemilla(plan.pesos, semilla));
        const auto falla = corrida.Explorar(plan.eventosPorSemilla,
                                            [&](const Partida& partida, const Controles& casillas) {
                                                return generador.Trozo(partida, casillas);
                                            });
        informe.cuentas += corrida.cuentas();
        if (TiraMal(semilla)) {
            informe.tirandoMal += corrida.cuentas();
        }
        if (falla) {
            informe.hallazgo = HallazgoEncogido(semilla, *falla, corrida.Anotados());
            return informe;
        }
    }
    return informe;
}

} // namespace zefrona::robustez
