# Funciones compartidas por scripts/run y scripts/test. Se carga con "source".

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Instala con apt-get los paquetes de scripts/paquetes.txt que falten. Si ya están todos, no
# toca nada. Sin ser root, usa sudo. Nunca pregunta.
instalar_paquetes() {
    local faltan=() paquete
    while read -r paquete; do
        if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q 'install ok installed'; then
            faltan+=("$paquete")
        fi
    done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$raiz/scripts/paquetes.txt" | tr -d ' \t')
    [ ${#faltan[@]} -eq 0 ] && return 0

    echo "Instalando: ${faltan[*]}"
    local como=()
    [ "$(id -u)" -ne 0 ] && como=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${como[@]}" apt-get update -q
    "${como[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
}

# Configura y compila en la carpeta dada (por defecto build/), con opciones extra de CMake.
compilar() {
    local carpeta="$1"
    shift
    cmake -S "$raiz" -B "$carpeta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$carpeta" -j "$(nproc)"
}
