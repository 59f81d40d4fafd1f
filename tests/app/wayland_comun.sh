# Lo que las pruebas en Wayland miran igual bajo cualquier compositor. Cada prueba define antes
# ventanas (las del programa que siguen abiertas, "true Título" la que tiene el teclado), pulsar
# (una tecla, por su nombre) y juego (el proceso del programa), y lee tests/apoyo/procesos.sh.

# Como en un escritorio, todo corre con un idioma en UTF-8: con "C" a secas, Qt 6.8 avisa en
# stderr que se pasa solo a C.UTF-8. C.UTF-8 está en cualquier Debian sin generar nada, y ni
# las LC_* ni LANGUAGE del entorno mandan sobre LANG.
for variable in $(compgen -e LC_); do
    unset "$variable"
done
unset LANGUAGE
export LANG=C.UTF-8

# Compilado con los sanitizers, AddressSanitizer y UndefinedBehaviorSanitizer siguen mirando
# cada acceso, pero aquí no se buscan fugas: al salir, el rastreador de LeakSanitizer cae a veces
# (señal 11) en el proceso con el complemento Wayland de Qt 6.4, que además no libera sus objetos
# de protocolo ni sus pedidos de activación. Las fugas del juego las busca ventana_real, bajo X.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=0"
fi

# La presentación: una ventana del programa a la vista, que no es la del juego.
presentacion() {
    local todas
    todas="$(ventanas)"
    [ -n "$todas" ] && ! grep -q ' Zefrona 1\.6$' <<<"$todas"
}
# Solo la ventana dada a la vista, y con el foco.
solo_con_foco() { [ "$(ventanas)" = "true $1" ]; }
# La ventana dada tiene el foco; la del juego sigue detrás.
con_foco() {
    local todas
    todas="$(ventanas)"
    grep -qxF "true $1" <<<"$todas" && grep -qxF 'false Zefrona 1.6' <<<"$todas"
}

# Primero la presentación, después la ventana del juego con el foco.
el_arranque() {
    esperar 200 presentacion
    echo "presentación a la vista"
    esperar 200 solo_con_foco 'Zefrona 1.6'
    echo "ventana \"Zefrona 1.6\" con el foco"
}

# Con el cuadro "Acerca del autor" detrás de la ventana del juego, F12 lo trae adelante (la
# condición dada, con el nombre de la ventana) sin abrir otro, y Escape lo cierra y devuelve el
# teclado al juego. Si no llega adelante, muestra lo que diga el mostrador dado y las ventanas.
f12_trae_el_cuadro() {
    local adelante="$1" mostrar="$2"
    pulsar F12
    esperar 100 "$adelante" 'Acerca del autor' ||
        { echo "F12 no trajo el cuadro adelante$("$mostrar")"; ventanas; exit 1; }
    [ "$(ventanas | grep -c ' Acerca del autor$')" -eq 1 ] || { echo "F12 abrió otro cuadro"; exit 1; }
    echo "F12 trajo el cuadro adelante, con el foco"
    pulsar Escape
    esperar 100 solo_con_foco 'Zefrona 1.6'
}

# F1 abre las seis páginas de ayuda y Enter pasa de una a la siguiente, solo con el teclado.
# Cada caja tiene que quedarse con el teclado: si no, Enter no le llega y la prueba falla.
la_ayuda_entera() {
    local pagina
    pulsar F1
    for pagina in 1 2 3 4 5 6; do
        esperar 100 con_foco "Ayuda $pagina/6" ||
            { echo "la caja \"Ayuda $pagina/6\" no tiene el teclado:"; ventanas; exit 1; }
        echo "\"Ayuda $pagina/6\" con el foco"
        pulsar Return
    done
    esperar 100 solo_con_foco 'Zefrona 1.6'
    echo "la ayuda terminó y la ventana del juego vuelve a tener el foco"
}

# F4 termina el programa, bien y sin escribir nada en stderr.
la_salida_con_F4() {
    local estado=0
    pulsar F4
    esperar 100 terminado "$juego" || { echo "F4 no terminó el programa"; exit 1; }
    wait "$juego" || estado=$?
    [ "$estado" -eq 0 ] || { echo "el programa terminó con $estado:"; cat "$carpeta/stderr"; exit 1; }
    echo "F4 terminó el programa"
    if [ -s "$carpeta/stderr" ]; then
        echo "el programa escribió en stderr:"
        cat "$carpeta/stderr"
        exit 1
    fi
}
