#!/usr/bin/env bash
# Corre la prueba del primer cuadro de la presentación en un servidor X propio, con el
# complemento X11 de Qt: la foto tiene que salir del servidor, no de una pantalla sin ventanas.
set -euo pipefail
prueba="$1"

source "$(dirname "$0")/../apoyo/procesos.sh"
source "$(dirname "$0")/../apoyo/pantalla_x.sh"
trap terminar EXIT
pantalla_x_propia 1024x768x24

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$carpeta/ejecucion"
mkdir -m 700 "$XDG_RUNTIME_DIR"
"$prueba"
