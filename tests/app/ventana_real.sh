#!/usr/bin/env bash
# El programa de verdad en un escritorio X virtual, con el complemento X11 de Qt, sus letras y
# sus imágenes: primero aparece la presentación, después la ventana "Zefrona 1.6"; F4 la cierra y
# el programa termina bien. Después, otra vez: una tecla en la presentación termina el programa
# sin que la ventana del juego, ya construida detrás, llegue a verse.
set -euo pipefail
programa="$1"

source "$(dirname "$0")/../apoyo/procesos.sh"
source "$(dirname "$0")/../apoyo/pantalla_x.sh"
# Al salir, el programa si sigue sin esperar, y después la pantalla y la carpeta.
trap terminar_con_el_juego EXIT
pantalla_x_propia 1024x768x24

abrir_juego_en_x "$programa"

principal() { xdotool search --onlyvisible --name '^Zefrona 1\.6$' 2>/dev/null | head -n 1; }
# La presentación: una ventana del programa a la vista que no es la principal.
presentacion() {
    local ventanas
    ventanas="$(xdotool search --onlyvisible --class zefrona 2>/dev/null || true)"
    [ -n "$ventanas" ] && [ -z "$(principal)" ]
}
hay_principal() { [ -n "$(principal)" ]; }

esperar 200 presentacion || { echo "no apareció la presentación"; exit 1; }
echo "presentación a la vista"
esperar 200 hay_principal || { echo "no apareció la ventana \"Zefrona 1.6\""; exit 1; }
ventana="$(principal)"
echo "ventana \"Zefrona 1.6\" a la vista"
presentacion_aun=$(xdotool search --onlyvisible --class zefrona | grep -vc "^$ventana\$" || true)
[ "$presentacion_aun" -eq 0 ] || { echo "la presentación sigue a la vista"; exit 1; }
ancho=$(xwininfo -id "$ventana" | awk '/Width:/ {print $2}')
[ "$ancho" -eq 710 ] || { echo "la ventana mide $ancho de ancho, no 710"; exit 1; }

xdotool windowfocus --sync "$ventana" || true
xdotool key F4
esperar_fin_del_juego 100 F4
echo "F4 terminó el programa"

# Otra vez, con una tecla en la presentación: el programa termina solo, sin mostrar la ventana
# del juego. Si la mostrara, ella lo mantendría vivo.
abrir_juego_en_x "$programa"
esperar 200 presentacion || { echo "no apareció la presentación"; exit 1; }
xdotool key x
# Mientras se espera el final, la ventana del juego no aparece nunca.
terminado_sin_juego() {
    if hay_principal; then
        echo "la ventana \"Zefrona 1.6\" apareció tras la tecla"
        exit 1
    fi
    terminado "$juego"
}
esperar_fin_del_juego 100 "la tecla" terminado_sin_juego
echo "una tecla en la presentación terminó el programa sin abrir el juego"
