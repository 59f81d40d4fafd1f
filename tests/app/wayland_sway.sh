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
    cp "$programa" "$copia/zefrona"
    cp "$0" "$copia/prueba.sh"
    estado=0
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        bash "$copia/prueba.sh" "$copia/zefrona" || estado=$?
    rm -rf "$copia"
    exit "$estado"
fi

carpeta="$(mktemp -d)"
chmod 700 "$carpeta"
pids=()
# Del último al primero: el programa, después el compositor y al final lo que lo sostiene.
terminar() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$carpeta"
}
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

# Espera hasta tope décimas de segundo a que la condición dada se cumpla, mientras viva vigilado.
vigilado=$sway
esperar() {
    local tope="$1"
    shift
    for ((i = 0; i < tope; i++)); do
        if "$@"; then
            return 0
        fi
        kill -0 "$vigilado" 2>/dev/null || { echo "terminó antes de tiempo: $*"; return 1; }
        sleep 0.1
    done
    echo "no se cumplió: $*"
    return 1
}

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

# Compilado con los sanitizers, AddressSanitizer y UndefinedBehaviorSanitizer siguen mirando
# cada acceso, pero aquí no se buscan fugas: al salir, el rastreador de LeakSanitizer cae a veces
# (señal 11) en el proceso con el complemento Wayland de Qt 6.4, que además no libera sus objetos
# de protocolo ni sus pedidos de activación. Las fugas del juego las busca ventana_real, bajo X.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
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
# La presentación: una ventana del programa a la vista, que no es la del juego.
presentacion() {
    local todas
    todas="$(ventanas)"
    [ -n "$todas" ] && ! grep -q ' Zefrona 1\.6$' <<<"$todas"
}
# Solo la ventana dada a la vista, y con el foco.
solo_con_foco() { [ "$(ventanas)" = "true $1" ]; }
# La ventana dada tiene el foco; la del juego sigue detrás.
con_foco() {
    local todas
    todas="$(ventanas)"
    grep -qxF "true $1" <<<"$todas" && grep -qxF 'false Zefrona 1.6' <<<"$todas"
}

esperar 200 presentacion
echo "presentación a la vista"
esperar 200 solo_con_foco 'Zefrona 1.6'
echo "ventana \"Zefrona 1.6\" con el foco"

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

wtype -k F1
for pagina in 1 2 3 4 5 6; do
    esperar 100 con_foco "Ayuda $pagina/6" ||
        { echo "la caja \"Ayuda $pagina/6\" no tiene el teclado:"; ventanas; exit 1; }
    echo "\"Ayuda $pagina/6\" con el foco"
    wtype -k Return
done
esperar 100 solo_con_foco 'Zefrona 1.6'
echo "la ayuda terminó y la ventana del juego vuelve a tener el foco"

wtype -k F4
terminado() { ! kill -0 "$juego" 2>/dev/null; }
for ((i = 0; i < 100; i++)); do
    terminado && break
    sleep 0.1
done
terminado || { echo "F4 no terminó el programa"; exit 1; }
estado=0
wait "$juego" || estado=$?
[ "$estado" -eq 0 ] || { echo "el programa terminó con $estado:"; cat "$carpeta/stderr"; exit 1; }
echo "F4 terminó el programa"
if [ -s "$carpeta/stderr" ]; then
    echo "el programa escribió en stderr:"
    cat "$carpeta/stderr"
    exit 1
fi
