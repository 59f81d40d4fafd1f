#!/usr/bin/env bash
# Instala en una carpeta temporal y mira que cada archivo quede donde el escritorio lo busca.
set -euo pipefail
compilacion="$1"
id="$2"
destino="$(mktemp -d)"
trap 'rm -rf "$destino"' EXIT

cmake --install "$compilacion" --prefix "$destino/usr" >/dev/null

esperados=(
    "usr/bin/zefrona"
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
)
for lado in 16 32 48 64 128 256; do
    esperados+=("usr/share/icons/hicolor/${lado}x${lado}/apps/$id.png")
done

faltan=0
for archivo in "${esperados[@]}"; do
    if [ ! -s "$destino/$archivo" ]; then
        echo "falta: $archivo"
        faltan=$((faltan + 1))
    fi
done
[ -x "$destino/usr/bin/zefrona" ] || { echo "zefrona no es ejecutable"; faltan=$((faltan + 1)); }
grep -q "^Icon=$id\$" "$destino/usr/share/applications/$id.desktop" || {
    echo "la entrada no nombra el icono instalado"
    faltan=$((faltan + 1))
}
echo "$(( ${#esperados[@]} + 2 - faltan )) passed, $faltan failed"
[ "$faltan" -eq 0 ]
