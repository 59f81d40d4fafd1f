# Las revisiones de una prueba en bash: cada una se cuenta, la que falla dice por qué, y al final
# una línea "N passed, M failed" y el estado de salida. Se lee con source.
revisadas=0 faltan=0

# Cuenta una revisión; con un mensaje, la cuenta como fallada.
revisada() {
    revisadas=$((revisadas + 1))
    [ $# -eq 0 ] && return 0
    echo "$1"
    faltan=$((faltan + 1))
}

# La cuenta final: falla si alguna revisión falló.
resumen() {
    echo "$((revisadas - faltan)) passed, $faltan failed"
    [ "$faltan" -eq 0 ]
}
