#!/usr/bin/env bash
# Genera las imágenes del juego a partir de los SVG de assets/fuentes.
# Las imágenes generadas se guardan en el repositorio para que compilar no exija rsvg.
set -euo pipefail

aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fuentes="$aqui/fuentes"
destino="$aqui/../src/ui/recursos/imagenes"

for herramienta in rsvg-convert convert; do
    if ! command -v "$herramienta" >/dev/null 2>&1; then
        echo "Falta '$herramienta' (paquetes librsvg2-bin e imagemagick)." >&2
        exit 1
    fi
done

mkdir -p "$destino"
temporal="$(mktemp -d)"
trap 'rm -rf "$temporal"' EXIT

# png ORIGEN ANCHO ALTO SALIDA
png() {
    rsvg-convert --width "$2" --height "$3" --format png --output "$4" "$1"
}

# jpeg ORIGEN ANCHO ALTO SALIDA: JPEG no admite transparencia, se aplana sobre azul marino.
jpeg() {
    local intermedio
    intermedio="$temporal/$(basename "$4").png"
    png "$1" "$2" "$3" "$intermedio"
    convert "$intermedio" -background '#0a2452' -flatten -strip \
        -sampling-factor 4:2:0 -quality 90 "$4"
}

# Icono: en 16 y 32 px la versión reducida, que conserva la silueta del barco.
png "$fuentes/icono-pequeno.svg" 16 16 "$destino/icono-16.png"
png "$fuentes/icono-pequeno.svg" 32 32 "$destino/icono-32.png"
for lado in 48 64 128 256; do
    png "$fuentes/icono.svg" "$lado" "$lado" "$destino/icono-$lado.png"
done
cp "$fuentes/icono.svg" "$destino/icono.svg"
# El logo de la presentación, en píxeles RGBA crudos: se muestra sin pasar por los lectores de
# imágenes de Qt, que demoran la primera ventana.
convert "$destino/icono-128.png" -depth 8 "rgba:$destino/logo-128.rgba"

png "$fuentes/dibujo.svg" 239 140 "$destino/dibujo.png"
png "$fuentes/dibujo.svg" 478 280 "$destino/dibujo@2x.png"

jpeg "$fuentes/franja.svg" 637 103 "$destino/franja.jpg"
jpeg "$fuentes/franja.svg" 1274 206 "$destino/franja@2x.jpg"

echo "Imágenes generadas en $(cd "$destino" && pwd)"
