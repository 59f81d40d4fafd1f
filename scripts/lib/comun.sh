# Funciones compartidas por scripts/run y scripts/test. Se carga con "source".

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"

# Instala con apt-get los paquetes que falten de las listas dadas: "juego" (paquetes-juego.txt,
# lo que piden compilar y jugar) y "pruebas" (paquetes-pruebas.txt, lo que las pruebas piden
# además). Si ya están todos, no toca nada. Sin ser root, usa sudo. Nunca pregunta.
instalar_paquetes() {
    local faltan=() paquete lista listas=()
    for lista in "$@"; do
        listas+=("$raiz/scripts/paquetes-$lista.txt")
    done
    while read -r paquete; do
        if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q 'install ok installed'; then
            faltan+=("$paquete")
        fi
    done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "${listas[@]}" | tr -d ' \t')
    [ ${#faltan[@]} -eq 0 ] && return 0

    echo "Instalando: ${faltan[*]}"
    local como=()
    if [ "$(id -u)" -ne 0 ]; then
        pedir_root "instalar estos paquetes (apt-get install ${faltan[*]})"
        como=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${como[@]}" apt-get update -q
    local nuevos=() servicio
    for servicio in "${servicios_de_pruebas[@]}"; do
        [[ " ${faltan[*]} " == *" $servicio "* ]] && [ ! -e "/etc/systemd/system/$servicio.service" ] &&
            nuevos+=("$servicio")
    done
    # Con systemd, un servicio enmascarado no arranca al instalarse; sin él, policy-rc.d decide.
    for servicio in "${nuevos[@]}"; do
        "${como[@]}" mkdir -p /etc/systemd/system
        "${como[@]}" ln -sfn /dev/null "/etc/systemd/system/$servicio.service"
    done
    "${como[@]}" apt-get install -y -q --no-install-recommends "${faltan[@]}"
    for servicio in "${nuevos[@]}"; do
        "${como[@]}" update-rc.d "$servicio" disable >/dev/null 2>&1 || true
        "${como[@]}" rm -f "/etc/systemd/system/$servicio.service" \
            "/etc/systemd/system/sysinit.target.wants/$servicio.service" \
            "/etc/systemd/system/multi-user.target.wants/$servicio.service"
    done
}

# Paquetes de las pruebas que traen un servicio del sistema con su mismo nombre: las pruebas los
# arrancan y los terminan ellas mismas, en enchufes propios, y si los instala este script el
# servicio queda apagado, ni al instalarse ni al encender el equipo (brltty toma al arrancar
# cualquier línea braille que encuentre). Uno que ya estaba instalado queda como estaba.
servicios_de_pruebas=(brltty)

# Sin ser root, las órdenes que lo piden van con sudo. Si sudo no está (en Debian, cuando al
# instalar se le puso contraseña a root), dice cómo seguir en vez de un "command not found".
pedir_root() {
    command -v sudo >/dev/null && return 0
    cat >&2 <<AVISO
Para $1 hace falta ser root, y sudo no está instalado.
Corré esto mismo como root (su - y después la misma orden), o instalá sudo como root
(apt-get install sudo; adduser $(id -un) sudo) y volvé a entrar.
AVISO
    exit 1
}

# Configura y compila en la carpeta dada (por defecto build/), con opciones extra de CMake.
compilar() {
    local carpeta="$1"
    shift
    cmake -S "$raiz" -B "$carpeta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$carpeta" -j "$(nproc)"
}

# Corre la orden con los sanitizers en modo estricto: el primer informe de AddressSanitizer,
# UndefinedBehaviorSanitizer o LeakSanitizer termina el programa con error, y la prueba falla.
# Las únicas fugas calladas son las de scripts/supresiones-lsan.txt, que dice por qué.
con_sanitizers() {
    ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        LSAN_OPTIONS="suppressions=$raiz/scripts/supresiones-lsan.txt:print_suppressions=0" \
        "$@"
}

# Compila las pruebas con AddressSanitizer y UndefinedBehaviorSanitizer en la carpeta dada y las
# corre todas, las de ventana sin pantalla incluidas, menos la larga, la de Wine y la de Orca (o
# las que elijan los argumentos de ctest que siguen a la carpeta). Con -O1 y solo las líneas en
# la depuración compila en la mitad del tiempo y los informes dicen dónde.
probar_con_sanitizers() {
    local carpeta="$1"
    shift
    local eleccion=("$@")
    [ ${#eleccion[@]} -gt 0 ] || eleccion=(-LE 'largo|windows|orca')
    compilar "$carpeta" -DZEFRONA_SANITIZERS=ON -DZEFRONA_BENCHMARKS=OFF \
        -DZEFRONA_PRUEBA_WINDOWS=OFF "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
    con_sanitizers ctest --test-dir "$carpeta" --output-on-failure -j "$(nproc)" "${eleccion[@]}"
}

# Compila el fuzzer con clang en la carpeta dada y lo corre los segundos pedidos desde las
# semillas de tests/fuzz/semillas. Lo que descubre queda en la carpeta (corpus/), nunca entre
# las semillas; una entrada que rompe una regla queda como falla-*.
probar_fuzzer() {
    local carpeta="$1" segundos="$2"
    cmake -S "$raiz/tests/fuzz" -B "$carpeta" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$carpeta" -j "$(nproc)"
    mkdir -p "$carpeta/corpus"
    con_sanitizers "$carpeta/fuzz_partida" -max_total_time="$segundos" -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$carpeta/falla-" \
        "$carpeta/corpus" "$raiz/tests/fuzz/semillas"
}

# Compila el fuzzer de la ventana con clang en la carpeta dada y lo corre los segundos pedidos
# desde las semillas de tests/fuzz/ventana/semillas, como probar_fuzzer. Cada entrada abre la
# ventana de verdad sin pantalla; una que rompe una regla tarda en encogerse, de ahí el tope de
# 120 s por entrada. Lo descubierto queda en corpus/ y una falla como falla-*.
probar_fuzzer_ventana() {
    local carpeta="$1" segundos="$2"
    cmake -S "$raiz/tests/fuzz/ventana" -B "$carpeta" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$carpeta" -j "$(nproc)"
    mkdir -p "$carpeta/corpus"
    QT_QPA_PLATFORM=offscreen con_sanitizers "$carpeta/fuzz_ventana" -max_total_time="$segundos" \
        -timeout=120 -print_final_stats=1 -artifact_prefix="$carpeta/falla-" \
        "$carpeta/corpus" "$raiz/tests/fuzz/ventana/semillas"
}

# "N passed, N failed" de una pasada, leído de su salida: de la última línea de ctest, o una
# prueba para el fuzzer (pasa si terminó sin hallazgos). Lo que no llegó a correr (no compiló)
# cuenta como una falla.
contar_resultado() {
    local registro="$1" estado="$2" linea
    linea=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$registro" | tail -n 1)
    if [ -n "$linea" ]; then
        local fallaron total
        fallaron=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$linea")
        total=$(sed -E 's/.*out of ([0-9]+).*/\1/' <<<"$linea")
        echo "$((total - fallaron)) passed, $fallaron failed"
    elif [ "$estado" -eq 0 ]; then
        echo "1 passed, 0 failed"
    else
        echo "0 passed, 1 failed"
    fi
}
