# Un servidor X propio para una prueba: Xvfb elige un número de pantalla libre y lo escribe por
# el descriptor 3, así dos pruebas en paralelo nunca comparten pantalla. Se lee con source,
# después de procesos.sh; deja Xvfb en pids y DISPLAY puesto.
hay_pantalla() { [ -s "$carpeta/pantalla" ]; }
pantalla_x_propia() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$carpeta/pantalla" 2>/dev/null &
    vigilado=$!
    pids+=("$vigilado")
    esperar 100 hay_pantalla
    export DISPLAY=":$(cat "$carpeta/pantalla")"
}

# El programa de verdad en esta pantalla, con el complemento X11 de Qt y una carpeta de ejecución
# propia: deja su proceso en juego, vigilado. Al salir de la prueba, terminar_con_el_juego lo
# mata si sigue, antes que lo demás.
juego=
abrir_juego_en_x() {
    unset QT_QPA_PLATFORM
    export XDG_RUNTIME_DIR="$carpeta/ejecucion"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    "$@" &
    juego=$!
    vigilado=$juego
}
terminar_con_el_juego() {
    if [ -n "$juego" ]; then
        kill "$juego" 2>/dev/null || true
    fi
    terminar
}

# Espera hasta tope décimas a que la condición (por defecto, que el juego haya terminado) se
# cumpla y el juego termine bien; si no, dice lo que falló, con lo dado como causa, y sale.
esperar_fin_del_juego() {
    local tope="$1" causa="$2" estado=0
    shift 2
    [ $# -gt 0 ] || set -- terminado "$juego"
    esperar "$tope" "$@" || { echo "$causa no terminó el programa"; exit 1; }
    wait "$juego" || estado=$?
    juego=
    [ "$estado" -eq 0 ] || { echo "tras $causa, el programa terminó con $estado"; exit 1; }
}
