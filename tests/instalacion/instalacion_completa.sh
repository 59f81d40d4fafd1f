#!/usr/bin/env bash
# Instala en una carpeta temporal y mira que cada archivo quede donde Debian y el escritorio lo
# buscan, y que la entrada de menú abra el ejecutable instalado.
set -euo pipefail
compilacion="$1"
id="$2"
destino="$(mktemp -d)"
trap 'rm -rf "$destino"' EXIT

cmake --install "$compilacion" --prefix "$destino/usr" >/dev/null

esperados=(
    "usr/games/zefrona"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    "usr/share/man/man6/zefrona.6.gz"
    "usr/share/doc/zefrona/copyright"
    "usr/share/doc/zefrona/changelog.gz"
)
for lado in 16 32 48 64 128 256; do
    esperados+=("usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png")
done

source "$(dirname "$0")/../apoyo/revisadas.sh"
for archivo in "${esperados[@]}"; do
    [ -s "$destino/$archivo" ] && revisada || revisada "falta: $archivo"
done
[ -x "$destino/usr/games/zefrona" ] && revisada || revisada "zefrona no es ejecutable"
entrada="$destino/usr/share/applications/$id.desktop"
grep -qxF "Icon=$id" "$entrada" && revisada || revisada "la entrada no nombra el icono instalado"
grep -qxF "Exec=$destino/usr/games/zefrona" "$entrada" && revisada ||
    revisada "la entrada no abre el juego instalado"
resumen
