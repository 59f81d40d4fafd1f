/*
 * Runs one random window per seed and stops at the first broken rule. The recorded events are then
 * replayed in fresh windows with the same seed to find a shorter sequence that breaks the same
 * rule.
 */
#include "ExploradorVentana.h"

#include "robustez/Encoger.h"
#include "robustez/Escribir.h"

namespace zefrona::robustez::ventana {

std::string HallazgoVentana::Texto() const {
    return TextoDeRegresion({"RegresionVentana", "CorridaVentana", Describir(falla), semilla,
                             largoOriginal, minima.size(), ComoCodigo(minima)});
}

HallazgoVentana HallazgoEncogido(std::uint64_t semilla, const Falla& falla,
                                 const Secuencia& anotados, std::size_t intentos) {
    // The original length is the number of events consumed up to the failure, not the number
    // recorded.
    HallazgoVentana hallazgo{semilla, falla, falla.consumidos, {}};
    hallazgo.minima = Encoger<Evento>(
        anotados,
        [&](const Secuencia& secuencia) -> std::optional<std::size_t> {
            CorridaVentana corrida(semilla);
            const auto otra = corrida.Repetir(secuencia);
            // A shorter sequence that breaks some other rule is rejected, or the result would
            // describe a different failure.
            if (otra && otra->regla == falla.regla) {
                return otra->consumidos;
            }
            return std::nullopt;
        },
        intentos);
    return hallazgo;
}

InformeVentana Explorar(const PlanVentana& plan) {
    InformeVentana informe;
    // The upper end is excluded: first seed 5 with 3 seeds runs 5, 6 and 7.
    for (std::uint64_t semilla = plan.primeraSemilla; semilla < plan.primeraSemilla + plan.semillas;
         ++semilla) {
        Secuencia anotados;
        std::optional<Falla> falla;
        {
            // This window is destroyed at the end of the block, before shrinking opens its own.
            // Only the copied events and failure outlive it.
            CorridaVentana corrida(semilla);
            GeneradorVentana generador(semilla, plan.pesos);
            falla = corrida.Explorar(plan.eventosPorSemilla,
                                     [&](const CorridaVentana& c) { return generador.Trozo(c); });
            // Added before looking at the failure, so the failing seed counts too; the replays of
            // the shrinking do not.
            informe.cuentas += corrida.cuentas();
            anotados = corrida.Anotados();
        }
        if (falla) {
            informe.hallazgo = HallazgoEncogido(semilla, *falla, anotados);
            return informe;
        }
    }
    return informe;
}

} // namespace zefrona::robustez::ventana
