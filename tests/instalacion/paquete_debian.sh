#!/usr/bin/env bash
# Arma el paquete de Debian y mira que dependa, con los nombres de esta versión de Debian, de los
# paquetes que traen lo que el juego carga al correr (las bibliotecas que enlaza, los complementos
# de Qt, las traducciones de Qt y las letras) y de ningún otro, en versiones que esta versión
# tiene; que recomiende el que trae el complemento de Wayland; que su nombre y su historial digan
# para qué versión de Debian es; que lleve el juego en /usr/games con su menú, su página de
# manual, su licencia y su historial, y que lintian no le encuentre errores ni advertencias.
# Uso: paquete_debian.sh COMPILACION ID QTPATHS VERSIÓN_DEL_JUEGO
set -euo pipefail
compilacion="$1"
id="$2"
qtpaths="$3"
version_juego="$4"
salida="$(mktemp -d)"
trap 'rm -rf "$salida"' EXIT

cpack --config "$compilacion/CPackConfig.cmake" -B "$salida" >/dev/null
paquete="$(ls "$salida"/zefrona_*.deb)"
datos="$salida/datos"
dpkg-deb -x "$paquete" "$datos"
juego="$datos/usr/games/zefrona"

source "$(dirname "$0")/../apoyo/revisadas.sh"

# El paquete instalado que trae el archivo. Con /usr unificado el mismo archivo se ve como /lib/…
# y como /usr/lib/…, y dpkg lo conoce por uno solo de los dos caminos.
paquete_de() {
    local ruta="$1" otra
    case "$ruta" in
    /usr/*) otra="${ruta#/usr}" ;;
    *) otra="/usr$ruta" ;;
    esac
    { dpkg -S "$ruta" 2>/dev/null || dpkg -S "$otra" 2>/dev/null || true; } |
        grep -v '^diversion' | sed -n '1s/[:,].*//p'
}

# Lo que el juego carga al correr, como "CAMPO|ARCHIVO": el campo del paquete (Depends o
# Recommends) que debe nombrar al paquete que trae el archivo en esta versión de Debian.
plugins="$("$qtpaths" --query QT_INSTALL_PLUGINS)"
traducciones="$("$qtpaths" --query QT_INSTALL_TRANSLATIONS)"
letra() {
    local archivo
    archivo="$(fc-list -f '%{file}\n' ":family=$1" | sort | head -n 1)"
    echo "${archivo:-la letra $1}"
}
cargados=(
    "Depends|$plugins/platforms/libqxcb.so"                 # la ventana en X11
    "Depends|$plugins/imageformats/libqjpeg.so"             # las imágenes JPEG de la ventana
    "Depends|$traducciones/qtbase_es.qm"                    # los textos de Qt en castellano
    "Depends|/usr/share/wine/fonts/tahoma.ttf"              # Tahoma, que el juego registra
    "Depends|$(letra 'DejaVu Sans')"                        # en lugar de Tahoma, si falta
    "Depends|$(letra 'Liberation Sans')"                    # en lugar de Arial
    "Depends|$(letra 'Comic Neue')"                         # en lugar de Comic Sans MS
    "Recommends|$plugins/platforms/libqwayland-generic.so" # la ventana en Wayland sin X
)
# Las bibliotecas que nombra el ejecutable, donde el cargador las encuentra en este sistema. El
# cargador mismo (ld-linux, nombrado cuando el juego usa variables de hilo de libstdc++) sale en
# ldd con su ruta, sin "=>".
while read -r biblioteca; do
    ruta="$(ldd "$juego" | awk -v b="$biblioteca" '
        $1 == b && $2 == "=>" { print $3 }
        $2 != "=>" && substr($1, length($1) - length(b)) == "/" b { print $1 }')"
    cargados+=("Depends|${ruta:-$biblioteca}")
done < <(objdump -p "$juego" | awk '$1 == "NEEDED" { print $2 }')

# Las relaciones del campo, "NOMBRE [OPERADOR VERSIÓN]" por renglón (sin alternativas: el juego
# no las pide).
relaciones() {
    dpkg-deb -f "$paquete" "$1" | tr ',' '\n' |
        sed -E -e 's/^ +//' -e 's/ +$//' -e '/^$/d' \
            -e 's/^([^ ]+) *\(([<>=]+) *([^)]+)\)$/\1 \2 \3/'
}
declare -A esperados=()
for cargado in "${cargados[@]}"; do
    campo="${cargado%%|*}" archivo="${cargado#*|}"
    if [ ! -e "$archivo" ]; then
        revisada "esta versión de Debian no tiene $archivo"
        continue
    fi
    origen="$(paquete_de "$archivo")"
    if [ -z "$origen" ]; then
        revisada "ningún paquete instalado trae $archivo"
        continue
    fi
    esperados["$campo|$origen"]=1
    relaciones "$campo" | cut -d' ' -f1 | grep -qxF "$origen" && revisada ||
        revisada "$campo no nombra $origen, que trae $archivo"
done

# Cada relación nombra un paquete que trae algo de lo que el juego carga, y esta versión de
# Debian lo tiene en una versión que la cumple.
for campo in Depends Recommends; do
    while read -r nombre operador pedida; do
        [ -n "${esperados["$campo|$nombre"]:-}" ] && revisada ||
            revisada "$campo nombra $nombre, que no trae nada de lo que el juego carga"
        estado="$(dpkg-query -W -f='${db:Status-Abbrev}|${Version}' "$nombre" 2>/dev/null || true)"
        instalada="${estado#ii |}"
        if [ "$instalada" = "$estado" ]; then
            revisada "$campo nombra $nombre, que no está instalado"
        elif [ -n "$operador" ] && ! dpkg --compare-versions "$instalada" "$operador" "$pedida"
        then
            revisada "$campo pide $nombre $operador $pedida, y esta versión trae $instalada"
        else
            revisada
        fi
    done < <(relaciones "$campo")
done

# La versión del paquete, su nombre y su historial dicen para qué versión de Debian es, como la
# nombra /etc/os-release (en una sin número, como sid, queda la versión del juego).
version="$(dpkg-deb -f "$paquete" Version)"
arquitectura="$(dpkg-deb -f "$paquete" Architecture)"
IFS='|' read -r sistema numero nombre < <(
    . /etc/os-release && echo "${ID:-}|${VERSION_ID:-}|${VERSION_CODENAME:-}")
esperada="$version_juego" distribucion=unstable
if [ "$sistema" = debian ] && [[ "$numero" =~ ^[0-9]+$ ]]; then
    esperada="$version_juego+deb$numero" distribucion="$nombre"
fi
[ "$version" = "$esperada" ] && revisada || revisada "la versión es $version, no $esperada"
[ "$(basename "$paquete")" = "zefrona_${esperada}_$arquitectura.deb" ] && revisada ||
    revisada "el paquete se llama $(basename "$paquete"), no zefrona_${esperada}_$arquitectura.deb"
zcat "$datos/usr/share/doc/zefrona/changelog.gz" >"$salida/changelog"
for par in "Version|$esperada" "Distribution|$distribucion"; do
    campo="${par%%|*}" esperado="${par#*|}"
    dicho="$(dpkg-parsechangelog -l "$salida/changelog" -S "$campo" 2>/dev/null || true)"
    [ "$dicho" = "$esperado" ] && revisada ||
        revisada "la entrada de arriba del historial dice $campo «$dicho», no «$esperado»"
done

contenido="$(dpkg-deb -c "$paquete")"
for archivo in ./usr/games/zefrona "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" ./usr/share/man/man6/zefrona.6.gz \
    ./usr/share/doc/zefrona/copyright ./usr/share/doc/zefrona/changelog.gz; do
    grep -qF " $archivo" <<<"$contenido" && revisada || revisada "no lleva $archivo"
done
grep -qxF "Exec=/usr/games/zefrona" "$datos/usr/share/applications/$id.desktop" && revisada ||
    revisada "la entrada de menú no abre /usr/games/zefrona"

# lintian falla con un error o una advertencia; las etiquetas informativas quedan a la vista.
if informe="$(lintian --fail-on error,warning --display-info "$paquete" 2>&1)"; then
    revisada
else
    revisada "lintian encontró errores o advertencias"
fi
grep -v '^running with root privileges' <<<"$informe" || true
resumen
