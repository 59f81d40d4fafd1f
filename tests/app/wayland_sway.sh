#!/usr/bin/env bash
# El programa de verdad en Wayland, bajo sway sin pantalla y sin XWayland: primero la
# presentación, después la ventana "Zefrona 1.6"; F1 abre las seis páginas de ayuda y Enter pasa
# de una a la siguiente, solo con el teclado. Cada caja tiene que quedarse con el teclado: si sway
# deja el foco en la ventana bloqueada, Enter no llega a la caja y la prueba falla. F4 termina el
# programa, que no escribe nada en stderr.
#
# Todo lo que se espera se mira en sway: qué ventanas hay y cuál tiene el foco (swaymsg). sway no
# corre como root: siendo root, la prueba se corre otra vez como "nobody", con una copia del
# programa y de la prueba que ese usuario pueda leer esté donde esté la compilación.
set -euo pipefail
programa="$1"

if [ "$(id -u)" -eq 0 ]; then
    copia="$(mktemp -d)"
    chmod 755 "$copia"
    mkdir "$copia/app" "$copia/apoyo"
    cp "$programa" "$copia/zefrona"
    cp "$0" "$copia/app/prueba.sh"
    cp "$(dirname "$0")/wayland_comun.sh" "$copia/app/"
    cp "$(dirname "$0")/../apoyo/procesos.sh" "$copia/apoyo/"
    chmod -R a+rX "$copia"
    estado=0
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        bash "$copia/app/prueba.sh" "$copia/zefrona" || estado=$?
    rm -rf "$copia"
    exit "$estado"
fi

source "$(dirname "$0")/../apoyo/procesos.sh"
source "$(dirname "$0")/wayland_comun.sh"
trap terminar EXIT

# Un escritorio propio: carpeta de ejecución privada, sin XWayland, una sola salida sin pantalla.
# Con este ajuste sway da el teclado a la ventana a la vista que pide activarse (sin él, solo la
# marca como urgente): así, un pedido que llega tarde le quita el teclado a la caja recién abierta.
export HOME="$carpeta" XDG_RUNTIME_DIR="$carpeta"
unset DISPLAY WAYLAND_DISPLAY SWAYSOCK
printf '%s\n' 'xwayland disable' 'focus_on_window_activation smart' \
    'output HEADLESS-1 resolution 1024x768' >"$carpeta/sway.conf"
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway --config "$carpeta/sway.conf" >"$carpeta/sway.log" 2>&1 &
sway=$!
pids+=("$sway")
# Mientras se espera, sway tiene que seguir vivo; más tarde, el programa.
vigilado=$sway

# La carpeta es solo de esta prueba: el único enchufe de Wayland en ella es el de sway.
conectado() {
    local enchufe
    for enchufe in "$carpeta"/wayland-[0-9]*; do
        [ -S "$enchufe" ] && export WAYLAND_DISPLAY="${enchufe##*/}"
    done
    SWAYSOCK="$(ls "$carpeta"/sway-ipc.*.sock 2>/dev/null | head -n 1)"
    [ -n "${WAYLAND_DISPLAY:-}" ] && [ -n "$SWAYSOCK" ] && export SWAYSOCK
}
esperar 100 conectado || { cat "$carpeta/sway.log"; exit 1; }

# Un teclado virtual que dura toda la prueba: sin él, el puesto se queda sin teclado entre dos
# wtype, y la pulsación de cada uno llega antes de que el programa vuelva a tener teclado.
wtype -s 3600000 &
pids+=($!)
hay_teclado() { swaymsg -t get_inputs | jq -e 'any(.[]; .type == "keyboard")' >/dev/null; }
esperar 100 hay_teclado

QT_QPA_PLATFORM=wayland "$programa" 2>"$carpeta/stderr" &
juego=$!
pids+=("$juego")
vigilado=$juego

# Las ventanas del programa en el árbol de sway, con su título y si tienen el foco.
ventanas() {
    swaymsg -t get_tree |
        jq -r '.. | objects | select(.app_id? == "example.zefrona.Zefrona")
               | "\(.focused) \(.name)"'
}
pulsar() { wtype -k "$1"; }

el_arranque

# El lugar de cada ventana lo elige sway; el tamaño es el del juego, sin que nada dependa de dónde
# quedó la ventana.
tamano() {
    swaymsg -t get_tree | jq -r --arg titulo "$1" '.. | objects
        | select(.app_id? == "example.zefrona.Zefrona" and .name == $titulo)
        | "\(.window_rect.width)x\(.window_rect.height)"'
}
medida="$(tamano 'Zefrona 1.6')"
[ "$medida" = 710x656 ] || { echo "la ventana del juego mide $medida, no 710x656"; exit 1; }

# El cuadro "Acerca del autor" no es modal: abre con F12 donde sway quiera, con su tamaño, y
# Escape lo cierra.
wtype -k F12
esperar 100 con_foco 'Acerca del autor'
medida="$(tamano 'Acerca del autor')"
[ "$medida" = 382x237 ] || { echo "\"Acerca del autor\" mide $medida, no 382x237"; exit 1; }
echo "\"Acerca del autor\" con el foco, de 382x237"
wtype -k Escape
esperar 100 solo_con_foco 'Zefrona 1.6'

la_ayuda_entera
la_salida_con_F4
