#!/usr/bin/env bash
# Dos compilaciones del mismo código dan el mismo paquete byte a byte. La segunda copia el código
# a otra carpeta, más tarde, con otra umask, otra zona horaria y otro idioma, compila allí solo el
# juego con la misma configuración que la compilación que se prueba (la de su CMakeCache) y arma
# su paquete; los dos paquetes deben ser iguales y ninguno nombrar las carpetas.
# Uso: paquete_reproducible.sh FUENTE COMPILACION
set -euo pipefail
fuente="$(realpath "$1")"
compilacion="$(realpath "$2")"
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

# La compilación de la copia queda respecto de la copia donde la otra respecto de su código:
# adentro en el mismo camino, o afuera.
case "$compilacion/" in
"$fuente"/*) otra_compilacion="$copia/${compilacion#"$fuente"/}" ;;
*) otra_compilacion="$temporal/otra carpeta/compilación" ;;
esac

# La configuración: cada valor de la caché que no es interno (tipo de compilación, compilador,
# opciones del compilador y del juego...), con las carpetas de la primera cambiadas por las de
# la copia, y el mismo generador.
configuracion="$temporal/configuracion.cmake"
generador=""
while IFS= read -r linea; do
    [[ "$linea" =~ ^([A-Za-z0-9_.+-]+):([A-Z]+)=(.*)$ ]] || continue
    nombre="${BASH_REMATCH[1]}" tipo="${BASH_REMATCH[2]}" valor="${BASH_REMATCH[3]}"
    case "$tipo" in
    INTERNAL) [ "$nombre" = CMAKE_GENERATOR ] && generador="$valor"; continue ;;
    STATIC) continue ;;
    UNINITIALIZED) tipo=STRING ;;
    esac
    valor="${valor//"$compilacion"/"$otra_compilacion"}"
    valor="${valor//"$fuente"/"$copia"}"
    printf 'set(%s [==[%s]==] CACHE %s "")\n' "$nombre" "$valor" "$tipo"
done <"$compilacion/CMakeCache.txt" >"$configuracion"

# Antes de armar el paquete cpack compilaría todo lo demás, pruebas incluidas y de a un archivo
# por vez: la copia compila solo lo que va en el paquete.
echo 'set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON CACHE BOOL "" FORCE)' >>"$configuracion"

(
    umask 0002
    export TZ=America/Argentina/Buenos_Aires LC_ALL=C GIT_DIR="$fuente/.git"
    rm -rf "$otra_compilacion"
    cmake -S "$copia" -B "$otra_compilacion" ${generador:+-G "$generador"} -C "$configuracion" \
        >/dev/null
    cmake --build "$otra_compilacion" -j "$(nproc)" --target zefrona zefrona_documentos >/dev/null
    cpack --config "$otra_compilacion/CPackConfig.cmake" -B "$temporal/segundo" >/dev/null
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

# El juego se compila sin la cabecera precompilada, que no sale igual dos veces y con ella
# cambiaría el build-id: compilar solo lo del paquete no la genera. (Que los paquetes salgan
# distintos depende de cómo salió esa cabecera; esto falla siempre.)
if [ -n "$(find "$otra_compilacion" -name '*.gch' -print -quit)" ]; then
    revisada "el juego se compila con la cabecera precompilada"
else
    revisada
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
