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
