#!/usr/bin/env bash
# Arma el paquete de Debian y mira que dependa de las bibliotecas que el ejecutable usa (sacadas
# de él por dpkg-shlibdeps), de las letras, del complemento X11 y de las traducciones de Qt, que
# recomiende el complemento Wayland, que lleve el juego en /usr/games con su menú, su página de
# manual, su licencia y su historial, y que lintian no le encuentre errores ni advertencias.
set -euo pipefail
compilacion="$1"
id="$2"
salida="$(mktemp -d)"
trap 'rm -rf "$salida"' EXIT

cpack --config "$compilacion/CPackConfig.cmake" -B "$salida" >/dev/null
paquete="$(ls "$salida"/zefrona_*.deb)"

source "$(dirname "$0")/../apoyo/revisadas.sh"
# Un nombre de paquete por renglón, sin versiones.
nombres() { dpkg-deb -f "$paquete" "$1" | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//'; }
depende="$(nombres Depends)"
for necesario in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6 qt6-qpa-plugins \
    qt6-translations-l10n fonts-wine fonts-comic-neue fonts-liberation; do
    grep -qxF "$necesario" <<<"$depende" && revisada || revisada "no depende de $necesario"
done
grep -qxF qt6-wayland <<<"$(nombres Recommends)" && revisada || revisada "no recomienda qt6-wayland"
contenido="$(dpkg-deb -c "$paquete")"
for archivo in ./usr/games/zefrona "./usr/share/applications/$id.desktop" \
    "./usr/share/metainfo/$id.metainfo.xml" ./usr/share/man/man6/zefrona.6.gz \
    ./usr/share/doc/zefrona/copyright ./usr/share/doc/zefrona/changelog.gz; do
    grep -qF " $archivo" <<<"$contenido" && revisada || revisada "no lleva $archivo"
done
entrada="$(dpkg-deb --fsys-tarfile "$paquete" | tar -xO "./usr/share/applications/$id.desktop")"
grep -qxF "Exec=/usr/games/zefrona" <<<"$entrada" && revisada ||
    revisada "la entrada de menú no abre /usr/games/zefrona"

# lintian falla con un error o una advertencia; las etiquetas informativas quedan a la vista.
if informe="$(lintian --fail-on error,warning --display-info "$paquete" 2>&1)"; then
    revisada
else
    revisada "lintian encontró errores o advertencias"
fi
grep -v '^running with root privileges' <<<"$informe" || true
resumen
