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

faltan=0
falla() {
    echo "$1"
    faltan=$((faltan + 1))
}
for archivo in "${esperados[@]}"; do
    [ -s "$destino/$archivo" ] || falla "falta: $archivo"
done
[ -x "$destino/usr/games/zefrona" ] || falla "zefrona no es ejecutable"
entrada="$destino/usr/share/applications/$id.desktop"
grep -qxF "Icon=$id" "$entrada" || falla "la entrada no nombra el icono instalado"
grep -qxF "Exec=$destino/usr/games/zefrona" "$entrada" || falla "la entrada no abre el juego instalado"
echo "$(( ${#esperados[@]} + 3 - faltan )) passed, $faltan failed"
[ "$faltan" -eq 0 ]
