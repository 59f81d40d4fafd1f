#!/usr/bin/env bash
# Dos compilaciones del mismo código dan el mismo paquete byte a byte. La segunda copia el código
# a otra carpeta, más tarde, con otra umask, otra zona horaria y otro idioma, compila allí solo el
# juego y arma su paquete; los dos paquetes deben ser iguales y ninguno nombrar las carpetas.
# Uso: paquete_reproducible.sh FUENTE COMPILACION [OPCIONES DE CMAKE DE LA COMPILACION...]
set -euo pipefail
fuente="$1"
compilacion="$2"
shift 2
temporal="$(mktemp -d)"
trap 'rm -rf "$temporal"' EXIT

cpack --config "$compilacion/CPackConfig.cmake" -B "$temporal/primero" >/dev/null
primero="$(ls "$temporal"/primero/zefrona_*.deb)"

# La copia lleva los archivos del árbol de trabajo (cambios sin commit incluidos) y lee la
# historia del mismo repositorio, de donde cpack saca la fecha del paquete.
copia="$temporal/otra carpeta/zefrona"
mkdir -p "$copia"
git -C "$fuente" ls-files -z --cached --others --exclude-standard |
    (cd "$fuente" && xargs -0 cp --parents --no-preserve=all -t "$copia" 2>/dev/null || true)
(
    umask 0002
    export TZ=America/Argentina/Buenos_Aires LC_ALL=C GIT_DIR="$fuente/.git"
    cmake -S "$copia" -B "$copia/build" -DZEFRONA_PRUEBAS=OFF -DZEFRONA_BENCHMARKS=OFF "$@" \
        >/dev/null
    cmake --build "$copia/build" -j "$(nproc)" --target zefrona zefrona_documentos >/dev/null
    cpack --config "$copia/build/CPackConfig.cmake" -B "$temporal/segundo" >/dev/null
)
segundo="$(ls "$temporal"/segundo/zefrona_*.deb)"

source "$(dirname "$0")/../apoyo/revisadas.sh"

if cmp -s "$primero" "$segundo"; then
    revisada
else
    revisada "los dos paquetes difieren"
    # Qué difiere: los miembros del ar, los listados de los tar y los archivos mismos.
    for n in primero segundo; do
        mkdir -p "$temporal/$n/ar" "$temporal/$n/datos"
        (cd "$temporal/$n/ar" && ar x ../zefrona_*.deb && ar tv ../zefrona_*.deb > ../miembros)
        dpkg-deb -c "$temporal/$n"/zefrona_*.deb > "$temporal/$n/listado"
        dpkg-deb -x "$temporal/$n"/zefrona_*.deb "$temporal/$n/datos"
    done
    for que in miembros listado; do
        diff "$temporal/primero/$que" "$temporal/segundo/$que" || true
    done
    diff -r "$temporal/primero/datos" "$temporal/segundo/datos" || true
fi

# Ni las carpetas del código ni las de la compilación quedan escritas en el juego.
datos="$temporal/extraido"
mkdir -p "$datos"
dpkg-deb -x "$primero" "$datos"
for carpeta in "$fuente" "$compilacion"; do
    if grep -rlaF "$carpeta" "$datos"; then
        revisada "el paquete nombra $carpeta"
    else
        revisada
    fi
done
resumen
