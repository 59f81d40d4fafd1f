#!/usr/bin/env bash
# El programa de verdad en Wayland, bajo weston dentro de un Xvfb propio y sin XWayland: primero
# la presentación, después la ventana "Zefrona 1.6"; F1 abre las seis páginas de ayuda y Enter
# pasa de una a la siguiente, solo con el teclado, y cada caja tiene que tener el teclado. F4
# termina el programa, que no escribe nada en stderr.
#
# Lo que se espera se lee en el registro de protocolo de weston: qué ventanas creó el programa,
# con qué título, y a cuál le dio weston el teclado. Las teclas entran por Xvfb (xdotool) a la
# ventana X de weston, que las pasa a la ventana con el foco.
set -euo pipefail
programa="$1"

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

# Espera hasta tope décimas de segundo a que la condición dada se cumpla, mientras viva vigilado.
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

# Un X propio: Xvfb elige un número de pantalla libre y lo escribe por el descriptor 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$carpeta/pantalla" 2>/dev/null &
vigilado=$!
pids+=("$vigilado")
hay_pantalla() { [ -n "$(cat "$carpeta/pantalla")" ]; }
esperar 100 hay_pantalla
export DISPLAY=":$(cat "$carpeta/pantalla")"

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

# Compilado con los sanitizers, AddressSanitizer y UndefinedBehaviorSanitizer siguen mirando
# cada acceso, pero aquí no se buscan fugas: al salir, el rastreador de LeakSanitizer cae a veces
# (señal 11) en el proceso con el complemento Wayland de Qt 6.4, que además no libera sus objetos
# de protocolo ni sus pedidos de activación. Las fugas del juego las busca ventana_real, bajo X.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi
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
presentacion() {
    local todas
    todas="$(ventanas)"
    [ -n "$todas" ] && ! grep -q ' Zefrona 1\.6$' <<<"$todas"
}
solo_con_foco() { [ "$(ventanas)" = "true $1" ]; }
con_foco() {
    local todas
    todas="$(ventanas)"
    grep -qxF "true $1" <<<"$todas" && grep -qxF 'false Zefrona 1.6' <<<"$todas"
}

esperar 200 presentacion
echo "presentación a la vista"
esperar 200 solo_con_foco 'Zefrona 1.6'
echo "ventana \"Zefrona 1.6\" con el foco"

xdotool key F1
for pagina in 1 2 3 4 5 6; do
    esperar 100 con_foco "Ayuda $pagina/6" ||
        { echo "la caja \"Ayuda $pagina/6\" no tiene el teclado:"; ventanas; exit 1; }
    echo "\"Ayuda $pagina/6\" con el foco"
    xdotool key Return
done
esperar 100 solo_con_foco 'Zefrona 1.6'
echo "la ayuda terminó y la ventana del juego vuelve a tener el foco"

xdotool key F4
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
