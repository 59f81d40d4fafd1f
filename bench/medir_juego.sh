#!/usr/bin/env bash
# Corre medir_juego (Google Benchmark: el trabajo de la computadora en cada tic) y dice si cumple
# sus metas: cada medición muy por debajo de 1 ms, a lo sumo 0,1 ms; y con el azar agotado (64 y
# 98 tiros) la búsqueda no cuesta más que por el camino de siempre (0, 32 y 63 tiros).
#
#   bench/medir_juego.sh [-b CARPETA_DE_COMPILACION] [ARGUMENTOS DE medir_juego]
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compilacion="$raiz/build"
if [ "${1:-}" = -b ]; then
    compilacion="$(cd "$2" && pwd)"
    shift 2
fi
medir="$compilacion/bench/medir_juego"
[ -x "$medir" ] || { echo "Falta $medir: compilar antes." >&2; exit 1; }

temporal="$(mktemp -d)"
trap 'rm -rf "$temporal"' EXIT
"$medir" --benchmark_out="$temporal/cifras.json" --benchmark_out_format=json "$@"

# De cada medición, su nombre, el tiempo real y su unidad, que vienen en ese orden, un campo por
# línea. El tiempo que cuenta es el real (en TicDelTiro, el que la medición toma a mano).
awk -F'"' '
BEGIN { a_ms["ns"] = 1e-6; a_ms["us"] = 1e-3; a_ms["ms"] = 1; a_ms["s"] = 1e3 }
$2 == "name" { nombre = $4 }
$2 == "real_time" { tiempo = $3; gsub(/[:, ]/, "", tiempo) }
$2 == "time_unit" {
    ms = tiempo * a_ms[$4]
    n++
    if (ms > peor) { peor = ms; cual = nombre }
    # Función y dificultad, sin los tiros: la misma búsqueda con historiales distintos.
    if (match(nombre, /tiros:[0-9]+/)) {
        tiros = substr(nombre, RSTART + 6, RLENGTH - 6) + 0
        clave = nombre; sub(/tiros:[0-9]+\//, "", clave)
        if (tiros >= 64) { if (ms > agotado[clave]) agotado[clave] = ms }
        else if (ms > normal[clave]) normal[clave] = ms
    }
}
END {
    if (n == 0) { print "medir_juego no dejó cifras"; exit 1 }
    print ""
    printf "la más cara: %s, %.4f ms\n", cual, peor
    fallas = 0
    fallas += meta("cada medición <= 0,1 ms (muy por debajo de 1 ms)", peor <= 0.1)
    for (clave in agotado) {
        printf "%-30s azar agotado %.4f ms, camino de siempre %.4f ms\n", clave, agotado[clave], normal[clave]
        fallas += meta("con el azar agotado no más cara que por el camino de siempre: " clave, agotado[clave] <= normal[clave])
    }
    exit (fallas > 0)
}
function meta(nombre, cumple) {
    printf "%-9s  %s\n", cumple ? "cumple" : "NO CUMPLE", nombre
    return !cumple
}' "$temporal/cifras.json"
