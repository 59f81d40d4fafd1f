#include "GeneradorAzar.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace zefrona {

double GeneradorAzar::Siguiente() {
    // 53 bits al azar forman un double de [0, 1) sin llegar nunca a 1.
    return static_cast<double>(motor_() >> 11) * 0x1.0p-53;
}

void GeneradorAzar::Sembrar(double segundosDesdeMedianoche) {
    // Los microsegundos cuentan: dos arranques en el mismo segundo dan partidas distintas.
    motor_.seed(static_cast<std::uint64_t>(std::llround(segundosDesdeMedianoche * 1e6)));
}

double SegundosDesdeMedianoche() {
    using namespace std::chrono;
    const auto ahora = system_clock::now();
    const std::time_t t = system_clock::to_time_t(ahora);
    std::tm local{};
    localtime_r(&t, &local);
    const auto fraccion = duration<double>(ahora - system_clock::from_time_t(t)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraccion;
}

} // namespace zefrona
