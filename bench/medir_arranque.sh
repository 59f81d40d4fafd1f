#!/usr/bin/env bash
# Mide el arranque, la memoria y el gasto en reposo del juego contra el piso (una ventana pelada
# de Qt del mismo tamaño), en un Xvfb propio, alternando juego y piso corrida por corrida; y el
# primer cuadro de la presentación contra una ventana vacía de su tamaño, que va en cada vuelta.
#
#   bench/medir_arranque.sh [-b CARPETA_DE_COMPILACION] [-n PARES] [-c] [-s]
#
# Por defecto usa build/ y 10 pares, más un par de calentamiento que no se cuenta (llena las
# cachés de letras y de disco). Cada par tarda unos 35 s; la ventana vacía, menos de uno. Con -c
# mide solo el primer cuadro: juego y ventana vacía alternados, sin piso ni reposo, unos 3 s por
# vuelta, para comparar versiones con muchas vueltas.
#
# Las metas se miden sin bus de la sesión: cada programa, al conectarse para los lectores de
# pantalla, lanza dbus-launch y espera unos 4 ms su respuesta, como en una sesión de X que no
# arranca un bus. Con -s los programas tienen un bus propio, como en un escritorio: la ventana
# vacía llega antes y el cociente del primer cuadro sale más alto.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
compilacion="$raiz/build"
pares=10
solo_cuadro=
con_bus=
while getopts "b:n:cs" opcion; do
    case "$opcion" in
    b) compilacion="$(cd "$OPTARG" && pwd)" ;;
    n) pares="$OPTARG" ;;
    c) solo_cuadro=1 ;;
    s) con_bus=1 ;;
    *) echo "uso: $0 [-b CARPETA_DE_COMPILACION] [-n PARES] [-c] [-s]" >&2; exit 2 ;;
    esac
done

juego="$compilacion/zefrona"
piso="$compilacion/bench/piso/zefrona_piso"
vacia="$compilacion/bench/vacia/zefrona_vacia"
vigia="$compilacion/bench/vigia/vigia_ventanas"
for programa in "$juego" "$piso" "$vacia" "$vigia"; do
    [ -x "$programa" ] || { echo "Falta $programa: compilar antes." >&2; exit 1; }
done

# Títulos de la ventana principal de cada uno: la primera ventana del juego es la presentación.
titulo_juego="Zefrona 1.6"
titulo_piso="Piso"
titulo_vacia="Vacía"
reposo_memoria=5 # s en la ventana principal antes de leer la memoria
reposo_cpu=10    # s en que se cuenta el procesador, a continuación
ticks=$(getconf CLK_TCK)

temporal="$(mktemp -d)"
xvfb_pid=
bus_pid=
terminar() {
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$temporal"
}
trap terminar EXIT

# Espera hasta 10 s a que un servidor recién lanzado deje su archivo: test PRUEBA ARCHIVO. Si no
# lo deja, termina con lo que el servidor dijo en su registro.
esperar_archivo() {
    local prueba="$1" archivo="$2" servidor="$3" registro="$4"
    for _ in $(seq 100); do
        test "$prueba" "$archivo" && return
        sleep 0.1
    done
    echo "$servidor no arrancó:" >&2
    cat "$registro" >&2
    exit 1
}

# Un display propio: Xvfb elige el primer número libre y lo escribe en el descriptor 3.
# Sin -noreset el servidor se reiniciaría cada vez que el vigía se desconecta.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$temporal/display" \
    2>"$temporal/xvfb.log" &
xvfb_pid=$!
esperar_archivo -s "$temporal/display" Xvfb "$temporal/xvfb.log"
display="$(cat "$temporal/display")"
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$temporal/xdg"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
if [ -n "$con_bus" ]; then
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$temporal/bus"
    dbus-daemon --session --address="$DBUS_SESSION_BUS_ADDRESS" --nofork --nopidfile \
        2>"$temporal/bus.log" &
    bus_pid=$!
    esperar_archivo -S "$temporal/bus" dbus-daemon "$temporal/bus.log"
fi
bus_del_display="sin bus de la sesión"
[ -n "$con_bus" ] && bus_del_display="con un bus de la sesión propio"

# Procesador usado por el proceso entero (todos sus hilos), en ms: utime + stime.
cpu_ms() {
    local resto
    resto="$(cat "/proc/$1/stat")"
    resto="${resto##*) }" # el nombre puede llevar blancos; los campos siguen al último ")"
    # shellcheck disable=SC2086
    set -- $resto
    echo $(((${12} + ${13}) * 1000 / ticks))
}

campo_kb() { awk -v c="$2:" '$1 == c { print $2 }' "/proc/$1/status"; }

# Corre un programa hasta su ventana principal y deja en la salida una línea con: ms hasta la
# primera ventana, ms de la primera a la principal, ms entre el retiro de la primera y la
# aparición de la principal (el hueco sin ventanas; 0 si no hubo otra antes), kB de memoria tras
# el reposo, kB pico, ms de procesador en el reposo y ms hasta el primer cuadro de la primera
# ventana (cuando termina de dibujarla por primera vez: mapearla no es dibujarla). Con un tercer
# argumento no hay reposo: la línea lleva solo los ms hasta la primera ventana y hasta su cuadro.
correr() {
    local programa="$1" titulo="$2" sin_reposo="${3:-}"
    local palabra pid ms campo ventana nombre primera='' ventana_primera='' retiro='' principal='' cuadro=''
    local vigia_pid entrada
    rm -f "$temporal/avisos"
    mkfifo "$temporal/avisos"
    "$vigia" "$programa" >"$temporal/avisos" 2>>"$temporal/programas.log" &
    vigia_pid=$!
    exec {entrada}<"$temporal/avisos"
    read -r -t 10 -u "$entrada" palabra pid
    [ "$palabra" = inicio ] || { echo "El vigía no arrancó $programa" >&2; exit 1; }
    # mapa MS PID VENTANA TITULO | cuadro MS VENTANA | desmapa MS VENTANA | fin ESTADO
    while [ -z "$principal" ] || [ -z "$cuadro" ]; do
        if ! read -r -t 30 -u "$entrada" palabra ms campo ventana nombre; then
            echo "$programa no mostró \"$titulo\"" >&2
            kill "$pid" 2>/dev/null
            exit 1
        fi
        [ "$palabra" = fin ] && { echo "$programa terminó antes de tiempo" >&2; exit 1; }
        if [ "$palabra" = desmapa ] && [ "$campo" = "$ventana_primera" ] && [ -z "$retiro" ]; then
            retiro="$ms"
        fi
        if [ "$palabra" = cuadro ] && [ "$campo" = "$ventana_primera" ] && [ -z "$cuadro" ]; then
            cuadro="$ms"
        fi
        if [ "$palabra" != mapa ] || [ "$campo" != "$pid" ]; then
            continue
        fi
        [ -z "$primera" ] && { primera="$ms"; ventana_primera="$ventana"; }
        [ "$nombre" = "$titulo" ] && principal="$ms"
    done
    [ -n "$retiro" ] || retiro="$principal"
    local residente=0 antes=0 despues=0 pico=0
    if [ -z "$sin_reposo" ]; then
        sleep "$reposo_memoria"
        residente="$(campo_kb "$pid" VmRSS)"
        antes="$(cpu_ms "$pid")"
        sleep "$reposo_cpu"
        despues="$(cpu_ms "$pid")"
        pico="$(campo_kb "$pid" VmHWM)"
    fi
    kill "$pid"
    while read -r -t 10 -u "$entrada" palabra _; do
        [ "$palabra" = fin ] && break
    done
    exec {entrada}<&-
    wait "$vigia_pid" || true
    if [ -n "$sin_reposo" ]; then
        awk -v p="$primera" -v f="$cuadro" 'BEGIN { printf "%.1f %.1f\n", p, f }'
        return
    fi
    awk -v p="$primera" -v q="$principal" -v d="$retiro" -v r="$residente" -v h="$pico" \
        -v c="$((despues - antes))" -v f="$cuadro" \
        'BEGIN { printf "%.1f %.1f %.1f %d %d %d %.1f\n", p, q - p, q - d, r, h, c, f }'
}

# Para los resúmenes: la mediana y un cuantil (0,25 y 0,75 dan el cuartil del medio) de los n
# primeros valores de v, que quedan ordenados.
estadistica='
function ordenar(v, n,   i, j, t) {
    for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
}
function cuantil(v, n, q,   lugar, abajo) {
    if (n == 0) return "nan"
    ordenar(v, n)
    lugar = 1 + q * (n - 1); abajo = int(lugar)
    return abajo >= n ? v[n] : v[abajo] + (lugar - abajo) * (v[abajo + 1] - v[abajo])
}
function mediana(v, n) { return cuantil(v, n, 0.5) }
function meta(nombre, cumple) {
    printf "%-9s  %s\n", cumple ? "cumple" : "NO CUMPLE", nombre
    return !cumple
}'

# Solo el primer cuadro: por vuelta el juego hasta su presentación y la ventana vacía.
if [ -n "$solo_cuadro" ]; then
    echo "Display $DISPLAY, $bus_del_display, $pares vueltas (juego y ventana vacía, sin piso ni"
    echo "reposo) y una de calentamiento."
    correr "$juego" "$titulo_juego" sin_reposo >/dev/null
    correr "$vacia" "$titulo_vacia" sin_reposo >/dev/null
    echo "Por vuelta: ms hasta la primera ventana y hasta su primer cuadro, del juego (la"
    echo "presentación) y de la ventana vacía, y el cociente de los primeros cuadros."
    printf '%-6s | %-14s | %-14s | %s\n' vuelta juego vacía juego/vacía
    for i in $(seq "$pares"); do
        correr "$juego" "$titulo_juego" sin_reposo >>"$temporal/juego"
        correr "$vacia" "$titulo_vacia" sin_reposo >>"$temporal/vacia"
        read -r ja jf < <(tail -n 1 "$temporal/juego")
        read -r va vf < <(tail -n 1 "$temporal/vacia")
        printf '%-6s | %5s %5s ms | %5s %5s ms | %s\n' "$i" "$ja" "$jf" "$va" "$vf" \
            "$(awk -v j="$jf" -v v="$vf" 'BEGIN { printf "%.3f", j / v }')"
    done
    paste -d ' ' "$temporal/juego" "$temporal/vacia" | awk "$estadistica"'
    { n++; ja[n] = $1; jf[n] = $2; va[n] = $3; vf[n] = $4; ca[n] = $1 / $3; cf[n] = $2 / $4 }
    END {
        print ""
        printf "%10s %10s %12s %s\n", "juego", "vacía", "juego/vacía", " (p25-p75)  medianas"
        printf "%10.1f %10.1f %12.3f (%.3f-%.3f)  %s\n", mediana(ja, n), mediana(va, n), mediana(ca, n),
            cuantil(ca, n, 0.25), cuantil(ca, n, 0.75), "arranque hasta la primera ventana (ms)"
        printf "%10.1f %10.1f %12.3f (%.3f-%.3f)  %s\n", mediana(jf, n), mediana(vf, n), mediana(cf, n),
            cuantil(cf, n, 0.25), cuantil(cf, n, 0.75), "arranque hasta el primer cuadro (ms)"
        print ""
        exit meta("primer cuadro de la presentación <= 1,25 × el de la ventana vacía", mediana(cf, n) <= 1.25)
    }'
    exit
fi

echo "Display $DISPLAY, $bus_del_display, $pares pares (juego, piso, con la ventana vacía entre"
echo "uno y otro) y uno de calentamiento."
correr "$juego" "$titulo_juego" >/dev/null
correr "$vacia" "$titulo_vacia" sin_reposo >/dev/null
correr "$piso" "$titulo_piso" >/dev/null

echo "Por par: ms hasta la primera ventana (en el juego, la presentación) y hasta su primer cuadro,"
echo "ms de la presentación a la ventana principal y del retiro de la presentación a la ventana"
echo "principal (solo el juego), kB residentes tras 5 s, kB pico y ms de procesador en 10 s de reposo;"
echo "de la ventana vacía, ms hasta la ventana y hasta su primer cuadro."
printf '%-4s | %-67s | %-34s | %-18s\n' par juego piso vacía
for i in $(seq "$pares"); do
    correr "$juego" "$titulo_juego" >>"$temporal/juego"
    correr "$vacia" "$titulo_vacia" sin_reposo >>"$temporal/vacia"
    correr "$piso" "$titulo_piso" >>"$temporal/piso"
    read -r ja jp jd jr jh jc jf < <(tail -n 1 "$temporal/juego")
    read -r pa _ _ pr ph pc _ < <(tail -n 1 "$temporal/piso")
    read -r va vf < <(tail -n 1 "$temporal/vacia")
    printf '%-4s | %5s %5s ms %7s ms %5s ms %6s %6s kB %3s ms | %8s ms %6s %6s kB %3s ms | %5s %5s ms\n' \
        "$i" "$ja" "$jf" "$jp" "$jd" "$jr" "$jh" "$jc" "$pa" "$pr" "$ph" "$pc" "$va" "$vf"
done

# Medianas de cada columna y de los cocientes juego/piso y juego/vacía de cada vuelta; un
# cociente con piso 0 no se cuenta. Después, las metas.
paste -d ' ' "$temporal/juego" "$temporal/piso" "$temporal/vacia" | awk "$estadistica"'
{
    n++
    # juego: $1 arranque, $2 presentación, $3 hueco, $4 rss5, $5 pico, $6 cpu, $7 primer cuadro;
    # piso: $8 a $14; vacía: $15 ventana, $16 primer cuadro
    ja[n] = $1; jp[n] = $2; jd[n] = $3; jr[n] = $4; jh[n] = $5; jc[n] = $6; jf[n] = $7
    pa[n] = $8; pr[n] = $11; ph[n] = $12; pc[n] = $13
    va[n] = $15; vf[n] = $16
    ca[n] = $1 / $8; cr[n] = $4 / $11; ch[n] = $5 / $12
    cva[n] = $1 / $15; cvf[n] = $7 / $16
    if ($13 > 0) cc[++nc] = $6 / $13
    if (n == 1 || $2 < pmin) pmin = $2
    if (n == 1 || $2 > pmax) pmax = $2
    if (n == 1 || $3 < dmin) dmin = $3
    if (n == 1 || $3 > dmax) dmax = $3
    if (n == 1 || cvf[n] < fmin) fmin = cvf[n]
    if (n == 1 || cvf[n] > fmax) fmax = cvf[n]
}
END {
    print ""
    printf "%10s %10s %10s  %s\n", "juego", "piso", "juego/piso", "medianas"
    printf "%10.1f %10.1f %10.3f  %s\n", mediana(ja, n), mediana(pa, n), mediana(ca, n), "arranque hasta la primera ventana (ms)"
    printf "%10.1f %10s %10s  %s\n", mediana(jp, n), "-", "-", "presentación hasta la ventana principal (ms)"
    printf "%10.1f %10s %10s  %s\n", mediana(jd, n), "-", "-", "retiro de la presentación hasta la ventana principal (ms)"
    printf "%10d %10d %10.3f  %s\n", mediana(jr, n), mediana(pr, n), mediana(cr, n), "memoria tras 5 s, VmRSS (kB)"
    printf "%10d %10d %10.3f  %s\n", mediana(jh, n), mediana(ph, n), mediana(ch, n), "memoria pico, VmHWM (kB)"
    printf "%10d %10d %10s  %s\n", mediana(jc, n), mediana(pc, n), nc ? sprintf("%.3f", mediana(cc, nc)) : "-", "procesador en 10 s de reposo (ms)"
    printf "%10s %10s %10s\n", "juego", "vacía", "juego/vacía"
    printf "%10.1f %10.1f %10.3f  %s\n", mediana(ja, n), mediana(va, n), mediana(cva, n), "arranque hasta la primera ventana (ms)"
    printf "%10.1f %10.1f %10.3f  %s\n", mediana(jf, n), mediana(vf, n), mediana(cvf, n), "arranque hasta el primer cuadro (ms)"
    printf "presentación: mínima %.1f ms, máxima %.1f ms\n", pmin, pmax
    printf "retiro a ventana principal: mínimo %.1f ms, máximo %.1f ms\n", dmin, dmax
    printf "primer cuadro juego/vacía: cuartil del medio %.3f-%.3f, mínimo %.3f, máximo %.3f\n",
        cuantil(cvf, n, 0.25), cuantil(cvf, n, 0.75), fmin, fmax

    print ""
    fallas = 0
    fallas += meta("arranque <= 1,15 × piso", mediana(ca, n) <= 1.15)
    fallas += meta("primer cuadro de la presentación <= 1,25 × el de la ventana vacía", mediana(cvf, n) <= 1.25)
    fallas += meta("presentación 1500 ± 30 ms", mediana(jp, n) >= 1470 && mediana(jp, n) <= 1530)
    fallas += meta("ventana principal <= 5 ms tras el retiro de la presentación", mediana(jd, n) <= 5)
    fallas += meta("memoria pico <= 1,25 × piso", mediana(ch, n) <= 1.25)
    fallas += meta("procesador en reposo <= 50 ms", mediana(jc, n) <= 50)
    exit (fallas > 0)
}'
