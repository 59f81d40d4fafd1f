#!/usr/bin/env bash
# El programa de verdad en Wayland, bajo sway sin pantalla y sin XWayland: primero la
# presentación, después la ventana "Zefrona 1.6"; F1 abre las seis páginas de ayuda y Enter pasa
# de una a la siguiente, solo con el teclado. Cada caja tiene que quedarse con el teclado: si sway
# deja el foco en la ventana bloqueada, Enter no llega a la caja y la prueba falla. F4 termina el
# programa, que no escribe nada en stderr; y mientras corre, ningún teclado se enchufa, se
# desenchufa ni cambia de mapa. F12 trae el cuadro "Acerca del autor" adelante aunque la ventana
# del juego le haya pasado delante.
#
# Todo lo que se espera se mira en sway: qué ventanas hay y cuál tiene el foco (swaymsg). Las
# teclas las pulsa un solo teclado virtual (teclado_virtual, el segundo argumento), enchufado
# antes de que arranque el programa y hasta el final, como uno de verdad. sway no corre como
# root: siendo root, la prueba se corre otra vez como "nobody", con una copia del programa, del
# teclado y de la prueba que ese usuario pueda leer esté donde esté la compilación.
set -euo pipefail
programa="$1"
teclado_virtual="$2"

if [ "$(id -u)" -eq 0 ]; then
    copia="$(mktemp -d)"
    chmod 755 "$copia"
    mkdir "$copia/app" "$copia/apoyo"
    cp "$programa" "$copia/zefrona"
    cp "$teclado_virtual" "$copia/teclado_virtual"
    cp "$0" "$copia/app/prueba.sh"
    cp "$(dirname "$0")/wayland_comun.sh" "$copia/app/"
    cp "$(dirname "$0")/../apoyo/procesos.sh" "$copia/apoyo/"
    chmod -R a+rX "$copia"
    estado=0
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        bash "$copia/app/prueba.sh" "$copia/zefrona" "$copia/teclado_virtual" || estado=$?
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

# Un solo teclado, enchufado antes de que arranque el programa y hasta el final, como uno de
# verdad: el programa recibe un solo mapa de teclas en toda la prueba. Con un wtype por tecla,
# cada tecla llegaba por un teclado nuevo, con un mapa nuevo, y desde sway 1.10 primero uno vacío
# (ver teclado/teclado_virtual.cpp), del que Qt se queja en stderr. El teclado lee las teclas
# por 3 y responde por 4.
coproc teclado { exec "$teclado_virtual" 2>"$carpeta/teclado.log"; }
pids+=("$teclado_PID")
exec 3>&"${teclado[1]}" 4<&"${teclado[0]}"
sin_teclado() {
    echo "$1:"
    cat "$carpeta/teclado.log"
    exit 1
}
read -r -t 10 -u 4 listo && [ "$listo" = listo ] || sin_teclado "el teclado no se enchufó"
un_teclado() {
    swaymsg -t get_inputs | jq -e '[.[] | select(.type == "keyboard")] | length == 1' >/dev/null
}
esperar 100 un_teclado
# Lo que sway ve enchufarse, desenchufarse o cambiar de mapa de aquí en más: con un teclado de
# verdad, nada. El primer "tick" dice que sway ya cuenta a este oyente.
swaymsg -t subscribe -m '["input", "tick"]' >"$carpeta/entradas" 3>&- 4<&- &
pids+=($!)
suscrito() { jq -e 'select(.first == true)' "$carpeta/entradas" >/dev/null 2>&1; }
esperar 100 suscrito

QT_QPA_PLATFORM=wayland "$programa" 2>"$carpeta/stderr" 3>&- 4<&- &
juego=$!
pids+=("$juego")
vigilado=$juego

# Las ventanas del programa en el árbol de sway, con su título y si tienen el foco.
ventanas() {
    swaymsg -t get_tree |
        jq -r '.. | objects | select(.app_id? == "example.zefrona.Zefrona")
               | "\(.focused) \(.name)"'
}
# Una tecla, pulsada y soltada: el teclado repite su nombre cuando sway ya recibió las dos.
pulsar() {
    local eco=""
    echo "$1" >&3
    read -r -t 10 -u 4 eco && [ "$eco" = "$1" ] || sin_teclado "el teclado no pulsó $1"
}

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
pulsar F12
esperar 100 con_foco 'Acerca del autor'
medida="$(tamano 'Acerca del autor')"
[ "$medida" = 382x237 ] || { echo "\"Acerca del autor\" mide $medida, no 382x237"; exit 1; }
echo "\"Acerca del autor\" con el foco, de 382x237"

# Un clic en la ventana del juego (aquí, lo mismo por swaymsg) la pasa adelante del cuadro, que
# sigue abierto; F12 trae otra vez el cuadro adelante, con el teclado. Las ventanas flotantes se
# dibujan en el orden de su lista: la última queda arriba.
de_arriba() {
    swaymsg -t get_tree |
        jq -r '[.. | objects | select(.type? == "workspace") | .floating_nodes[]] | last | .name'
}
delante() { [ "$(de_arriba)" = "$1" ] && ventanas | grep -qxF "true $1"; }
swaymsg '[title="^Zefrona 1\.6$"] focus' >/dev/null
esperar 100 delante 'Zefrona 1.6' || { echo "la ventana del juego no pasó adelante"; exit 1; }
ventanas | grep -qxF 'false Acerca del autor' || { echo "el cuadro se cerró"; exit 1; }
echo "la ventana del juego adelante, el cuadro detrás"
arriba() { echo ": arriba \"$(de_arriba)\""; }
f12_trae_el_cuadro delante arriba

la_ayuda_entera
la_salida_con_F4

cambios="$(jq -r 'select(.change?) | "\(.change) \(.input.identifier)"' "$carpeta/entradas")"
if [ -n "$cambios" ]; then
    echo "los teclados de sway cambiaron durante la prueba:"
    echo "$cambios"
    exit 1
fi
echo "un solo teclado, con un solo mapa de teclas, en toda la prueba"
