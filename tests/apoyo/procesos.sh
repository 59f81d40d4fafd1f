# Lo que comparten las pruebas en bash que arrancan procesos de verdad: una carpeta solo suya,
# esperar lo que se puede ver, nunca un tiempo fijo, y terminar al final lo que se arrancó. Se
# lee con source.

# La carpeta de la prueba, que nadie más puede leer.
carpeta="$(mktemp -d)"
chmod 700 "$carpeta"

# Los procesos arrancados, en orden; terminar los mata del último al primero (el programa,
# después lo que lo sostiene) y borra la carpeta.
pids=()
terminar() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$carpeta"
}

# Espera hasta tope décimas de segundo a que la condición dada se cumpla, mientras viva el
# proceso vigilado. Si el vigilado termina, la condición se mira una última vez: esperar a que
# termine también es una condición.
esperar() {
    local tope="$1" i
    shift
    for ((i = 0; i < tope; i++)); do
        if "$@"; then
            return 0
        fi
        if ! kill -0 "$vigilado" 2>/dev/null; then
            "$@" && return 0
            echo "terminó antes de tiempo: $*"
            return 1
        fi
        sleep 0.1
    done
    echo "no se cumplió: $*"
    return 1
}

terminado() { ! kill -0 "$1" 2>/dev/null; }
