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
Se corre la misma orden como root (su - y después la misma orden), o se instala sudo como root
(apt-get install sudo; adduser $(id -un) sudo) y se vuelve a entrar.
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
#
# Los sanitizers de clang de Debian buscan llvm-symbolizer-N, que trae el paquete llvm-N y no
# clang: sin él avisan "invalid path to external symbolizer!" y no dicen las líneas. Se les da el
# que haya, o addr2line (de binutils).
#
# intercept_tls_get_addr=0: hasta GCC 13 y clang 16 (los de Debian 12), el runtime anota cada
# bloque de TLS dinámico que glibc reserva con malloc y, si cae 16 bytes después del comienzo de
# una página, lo toma por un bloque con la cabecera que glibc les ponía antes de la 2.25 y lee sus
# dos palabras previas como comienzo y largo. Ya no hay tal cabecera: el rango anotado es basura
# y el hilo con que LeakSanitizer recorre la memoria muere al leerlo ("Tracer caught signal 11"
# tras "DTLS 9 at 0x...b51-0x800001c53"). Le pasa a libjpeg.so.62, que Qt carga para la franja
# en JPEG y que guarda en TLS lo que averiguó del SIMD del procesador; dónde cae su bloque depende
# de todo lo reservado antes, y por eso falla siempre en unas máquinas y nunca en otras. Sin
# anotarlos, LeakSanitizer deja de mirar esos bloques como raíces: eso solo podría sumar avisos,
# nunca esconder una fuga.
con_sanitizers() {
    local simbolos
    simbolos="$(command -v llvm-symbolizer || ls /usr/bin/llvm-symbolizer-* 2>/dev/null | head -n 1 ||
        true)"
    ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-${simbolos:-$(command -v addr2line || true)}}" \
        ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:intercept_tls_get_addr=0" \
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

# Corre un fuzzer ya compilado desde las semillas del árbol, de una de dos maneras:
#   fijo N      la de scripts/test: repite cada semilla y después prueba entradas nuevas hasta N
#               ejecuciones en total, siempre las mismas para el mismo árbol, así el veredicto es
#               del cambio y no de la suerte. La semilla de libFuzzer es fija y el corpus empieza
#               vacío cada vez (corpus-fijo/); no usa lo que las comparaciones del programa dejan
#               ver (-use_cmp=0), porque entre ellas hay direcciones, ni cuántas veces pasa por
#               cada rama (-use_counters=0), que en la ventana varía con los eventos que Qt junta
#               o separa, y las direcciones y el orden de las tablas de Qt quedan iguales de una
#               corrida a otra (setarch -R, QT_HASH_SEED=0).
#   explorar S  la de scripts/fuzz: S segundos con una semilla al azar y todas las mañas de
#               libFuzzer, desde lo que ya encontró (corpus/, crece de una corrida a la otra). Los
#               hallazgos nuevos salen de aquí.
# Una entrada que rompe una regla queda en la carpeta como falla-*, nunca entre las semillas.
correr_fuzzer() {
    local programa="$1" semillas="$2" tope="$3" modo="$4" cuanto="$5" carpeta
    carpeta=$(dirname "$programa")
    local comunes=(-timeout="$tope" -print_final_stats=1 -artifact_prefix="$carpeta/falla-")
    if [ "$modo" = explorar ]; then
        mkdir -p "$carpeta/corpus"
        con_sanitizers "$programa" -max_total_time="$cuanto" "${comunes[@]}" "$carpeta/corpus" \
            "$semillas"
        return
    fi
    rm -rf "$carpeta/corpus-fijo"
    mkdir -p "$carpeta/corpus-fijo"
    local fijas=(setarch -R)
    if ! setarch -R true 2>/dev/null; then
        echo "Aviso: aquí no se pueden fijar las direcciones (setarch -R): el fuzzer puede" \
            "probar otras entradas en otra corrida" >&2
        fijas=()
    fi
    QT_HASH_SEED=0 con_sanitizers "${fijas[@]}" "$programa" -seed=1 -runs="$cuanto" -use_cmp=0 -use_counters=0 \
        "${comunes[@]}" "$carpeta/corpus-fijo" "$semillas"
}

# Compila el fuzzer de la partida con clang en la carpeta dada y lo corre como dicen MODO y
# CUÁNTO (ver correr_fuzzer), desde las semillas de tests/fuzz/semillas.
probar_fuzzer() {
    local carpeta="$1"
    shift
    cmake -S "$raiz/tests/fuzz" -B "$carpeta" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$carpeta" -j "$(nproc)"
    correr_fuzzer "$carpeta/fuzz_partida" "$raiz/tests/fuzz/semillas" 10 "$@"
}

# Lo mismo con el fuzzer de la ventana, desde las semillas de tests/fuzz/ventana/semillas. Cada
# entrada abre la ventana de verdad sin pantalla; una que rompe una regla tarda en encogerse, de
# ahí el tope de 120 s por entrada.
probar_fuzzer_ventana() {
    local carpeta="$1"
    shift
    cmake -S "$raiz/tests/fuzz/ventana" -B "$carpeta" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
    cmake --build "$carpeta" -j "$(nproc)"
    QT_QPA_PLATFORM=offscreen correr_fuzzer "$carpeta/fuzz_ventana" \
        "$raiz/tests/fuzz/ventana/semillas" 120 "$@"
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
