#!/usr/bin/env bash
# El cuadro "Acerca del autor" con un gestor de ventanas de verdad (openbox) sobre un Xvfb propio:
# F12 lo abre delante, sin botón en la barra de tareas; un clic en la ventana del juego la pasa
# delante del cuadro, y entonces el menú "Archivo", que el cuadro tapa en su primer lugar, se abre
# con un clic; F12 vuelve a traer el cuadro al frente, con el teclado.
set -euo pipefail
programa="$1"

source "$(dirname "$0")/../apoyo/procesos.sh"
source "$(dirname "$0")/../apoyo/pantalla_x.sh"
trap terminar_con_el_juego EXIT
pantalla_x_propia 1024x768x24

# El gestor con su configuración de Debian, no con la de quien corre la prueba.
export XDG_CONFIG_HOME="$carpeta/configuracion"
openbox --sm-disable >/dev/null 2>&1 &
vigilado=$!
pids+=("$vigilado")
hay_gestor() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
esperar 100 hay_gestor || { echo "openbox no tomó la pantalla"; exit 1; }

abrir_juego_en_x "$programa"

ventana_llamada() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
principal() { ventana_llamada '^Zefrona 1\.6$'; }
cuadro() { ventana_llamada '^Acerca del autor$'; }
hay_principal() { [ -n "$(principal)" ]; }
hay_cuadro() { [ -n "$(cuadro)" ]; }

# Las ventanas que el gestor apila, de abajo arriba, y la activa, en números de X.
apiladas() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g'; }
activa() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //'; }
hexa() { printf '0x%x' "$1"; }
# Si la ventana dada es la de más arriba y la activa.
delante() {
    local arriba
    arriba="$(apiladas | awk '{print $NF}')"
    [ "$arriba" = "$(hexa "$1")" ] && [ "$(activa)" = "$(hexa "$1")" ]
}
# Las ventanas del programa a la vista, menús abiertos incluidos.
a_la_vista() { xdotool search --onlyvisible --class zefrona 2>/dev/null | wc -l; }
# Un clic en el punto (x, y) del área cliente de la ventana dada.
clic_en() {
    local x0 y0
    x0=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print $4}')
    y0=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $4}')
    xdotool mousemove $((x0 + $2)) $((y0 + $3)) click 1
}

esperar 200 hay_principal || { echo "no apareció la ventana \"Zefrona 1.6\""; exit 1; }
ventana="$(principal)"
xdotool windowactivate --sync "$ventana" 2>/dev/null || true
esperar 50 delante "$ventana" || { echo "la ventana del juego no quedó activa"; exit 1; }

xdotool key F12
esperar 50 hay_cuadro || { echo "F12 no abrió el cuadro"; exit 1; }
acerca="$(cuadro)"
esperar 50 delante "$acerca" || { echo "el cuadro no se abrió delante: $(apiladas)"; exit 1; }
echo "F12 abrió el cuadro delante"

estado="$(xprop -id "$acerca" _NET_WM_STATE)"
grep -q _NET_WM_STATE_SKIP_TASKBAR <<<"$estado" ||
    { echo "el cuadro pide botón en la barra de tareas: $estado"; exit 1; }
echo "sin botón en la barra de tareas"

# Un clic en la ventana del juego, abajo a la izquierda, donde el cuadro no la tapa.
alto=$(xwininfo -id "$ventana" | awk '/Height:/ {print $2}')
clic_en "$ventana" 20 $((alto - 20))
esperar 50 delante "$ventana" ||
    { echo "un clic en la ventana del juego no la pasó delante del cuadro: $(apiladas)"; exit 1; }
hay_cuadro || { echo "el clic en la ventana del juego cerró el cuadro"; exit 1; }
echo "un clic en la ventana del juego la pasó delante del cuadro"

# "Archivo", el primer menú, en la barra de la ventana, bajo el cuadro: se abre con un clic.
antes=$(a_la_vista)
clic_en "$ventana" 15 8
menu_abierto() { [ "$(a_la_vista)" -gt "$antes" ]; }
esperar 50 menu_abierto || { echo "un clic en \"Archivo\" no abrió el menú"; exit 1; }
xdotool key Escape
menu_cerrado() { [ "$(a_la_vista)" -eq "$antes" ]; }
esperar 50 menu_cerrado || { echo "Escape no cerró el menú \"Archivo\""; exit 1; }
echo "el menú \"Archivo\" se abrió con el cuadro abierto"

xdotool key F12
esperar 50 delante "$acerca" || { echo "F12 no trajo el cuadro al frente: $(apiladas)"; exit 1; }
[ "$(xdotool search --onlyvisible --name '^Acerca del autor$' | wc -l)" -eq 1 ] ||
    { echo "F12 abrió otro cuadro"; exit 1; }
echo "F12 trajo el mismo cuadro al frente"

xdotool key Escape
sin_cuadro() { ! hay_cuadro; }
esperar 50 sin_cuadro || { echo "Escape no cerró el cuadro"; exit 1; }
xdotool windowactivate --sync "$ventana" 2>/dev/null || true
xdotool key F4
esperar_fin_del_juego 100 F4
