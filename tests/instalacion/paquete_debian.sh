#!/usr/bin/env bash
# Arma el paquete de Debian y mira que dependa de las bibliotecas que el ejecutable usa (sacadas
# de él por dpkg-shlibdeps), de las letras y del complemento X11, y que lleve el juego y su menú.
set -euo pipefail
compilacion="$1"
id="$2"
salida="$(mktemp -d)"
trap 'rm -rf "$salida"' EXIT

cpack --config "$compilacion/CPackConfig.cmake" -B "$salida" >/dev/null
paquete="$(ls "$salida"/zefrona_*.deb)"

faltan=0
# Un nombre de paquete por renglón, sin versiones.
depende="$(dpkg-deb -f "$paquete" Depends | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//')"
for necesario in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins \
    fonts-wine fonts-comic-neue fonts-liberation; do
    if ! grep -qxF "$necesario" <<<"$depende"; then
        echo "no depende de $necesario"
        faltan=$((faltan + 1))
    fi
done
contenido="$(dpkg-deb -c "$paquete")"
for archivo in ./usr/bin/zefrona "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml"; do
    grep -qF " $archivo" <<<"$contenido" || { echo "no lleva $archivo"; faltan=$((faltan + 1)); }
done
echo "$((12 - faltan)) passed, $faltan failed"
[ "$faltan" -eq 0 ]
