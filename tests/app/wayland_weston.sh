#!/usr/bin/env bash
# El programa de verdad en Wayland, bajo weston dentro de un Xvfb propio y sin XWayland: primero
# la presentación, después la ventana "Zefrona 1.6"; F1 abre las seis páginas de ayuda y Enter
# pasa de una a la siguiente, solo con el teclado, y cada caja tiene que tener el teclado; F12
# trae el cuadro "Acerca del autor" adelante aunque la ventana del juego le haya pasado delante.
# F4 termina el programa, que no escribe nada en stderr.
#
# Lo que se espera se lee en el registro de protocolo de weston: qué ventanas creó el programa,
# con qué título, y a cuál le dio weston el teclado. Las teclas entran por Xvfb (xdotool) a la
# ventana X de weston, que las pasa a la ventana con el foco.
set -euo pipefail
programa="$1"

source "$(dirname "$0")/../apoyo/procesos.sh"
source "$(dirname "$0")/../apoyo/pantalla_x.sh"
source "$(dirname "$0")/wayland_comun.sh"
trap terminar EXIT

pantalla_x_propia 1280x1024x24

export XDG_RUNTIME_DIR="$carpeta"
unset WAYLAND_DISPLAY
enchufe="zefrona-$$"
registro="$carpeta/weston.log"
weston --backend=x11-backend.so --use-pixman --idle-time=0 --width=1024 --height=768 \
    --socket="$enchufe" --log="$registro" --logger-scopes=log,proto >/dev/null 2>&1 &
vigilado=$!
pids+=("$vigilado")
# La ventana X de weston, que weston anuncia en su registro, y su enchufe de Wayland.
ventana_x() { sed -n 's/.*x11 output .*, window id \([0-9]*\).*/\1/p' "$registro" 2>/dev/null; }
listo() { [ -S "$carpeta/$enchufe" ] && [ -n "$(ventana_x)" ]; }
esperar 100 listo
xdotool windowfocus --sync "$(ventana_x)"

WAYLAND_DISPLAY="$enchufe" QT_QPA_PLATFORM=wayland "$programa" 2>"$carpeta/stderr" &
juego=$!
pids+=("$juego")
vigilado=$juego

# Las ventanas del programa que siguen abiertas, según el registro de protocolo, con su título y
# si tienen el teclado: "true Ayuda 1/6". Los números de objeto se reciclan; se sigue el registro
# en orden y vale lo último.
ventanas() {
    awk '
    $3 != "client" { next }
    { c = $4 }
    /rq xdg_wm_base@[0-9]+\.get_xdg_surface\(/ {
        match($0, /xdg_surface@[0-9]+/); xs = substr($0, RSTART, RLENGTH)
        match($0, /wl_surface@[0-9]+/); superficie[c, xs] = substr($0, RSTART, RLENGTH)
    }
    /rq xdg_surface@[0-9]+\.get_toplevel\(/ {
        match($0, /xdg_surface@[0-9]+/); xs = substr($0, RSTART, RLENGTH)
        match($0, /xdg_toplevel@[0-9]+/); t = substr($0, RSTART, RLENGTH)
        de[c, t] = superficie[c, xs]; abierta[c, t] = 1; titulo[c, t] = ""
        orden[++n] = c SUBSEP t
    }
    /rq xdg_toplevel@[0-9]+\.set_app_id\("example\.zefrona\.Zefrona"\)/ { juego = c }
    /rq xdg_toplevel@[0-9]+\.set_title\(/ {
        match($0, /xdg_toplevel@[0-9]+/); t = substr($0, RSTART, RLENGTH)
        s = $0; sub(/^[^"]*"/, "", s); sub(/"\)$/, "", s); titulo[c, t] = s
    }
    /rq xdg_toplevel@[0-9]+\.destroy\(\)/ {
        match($0, /xdg_toplevel@[0-9]+/); abierta[c, substr($0, RSTART, RLENGTH)] = 0
    }
    /ev wl_keyboard@[0-9]+\.enter\(/ { match($0, /wl_surface@[0-9]+/); foco[c] = substr($0, RSTART, RLENGTH) }
    /ev wl_keyboard@[0-9]+\.leave\(/ { foco[c] = "" }
    END {
        for (i = 1; i <= n; i++) {
            split(orden[i], k, SUBSEP)
            if (k[1] != juego || !abierta[orden[i]] || visto[orden[i]]++) continue
            print (de[orden[i]] == foco[juego] ? "true " : "false ") titulo[orden[i]]
        }
    }' "$registro"
}
pulsar() { xdotool key "$1"; }

el_arranque

# El cuadro "Acerca del autor" no es modal. Con él abierto, Super+Tab (el paso de ventana en
# ventana de weston) le da el teclado a la del juego y la pasa adelante; F12 trae el cuadro otra
# vez adelante, con el teclado: weston no entiende el pedido de activar una ventana, pero sí le
# da el teclado a la que se abre.
pulsar F12
esperar 100 con_foco 'Acerca del autor' || { echo "F12 no abrió el cuadro"; ventanas; exit 1; }
echo "\"Acerca del autor\" con el foco"
xdotool key super+Tab
juego_con_el_cuadro_detras() { ventanas | grep -qxF 'true Zefrona 1.6' &&
    ventanas | grep -qxF 'false Acerca del autor'; }
esperar 100 juego_con_el_cuadro_detras ||
    { echo "Super+Tab no pasó a la ventana del juego"; ventanas; exit 1; }
echo "la ventana del juego con el foco, el cuadro detrás"
f12_trae_el_cuadro con_foco true

la_ayuda_entera
la_salida_con_F4
