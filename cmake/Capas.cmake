# Las carpetas de src/ dependen en un solo sentido: app → ui → palabras → game. Dentro de ui/, la
# ventana usa el lector de pantalla por su entrada, y el lector no ve la ventana; las palabras y
# el lector leen de las reglas solo la vista, nunca el tablero. Todas las bibliotecas exportan
# src/ como raíz de sus #include, así que el compilador no lo impide: lo impide esta comprobación,
# que lee las líneas #include de cada archivo y falla nombrando el archivo y lo que incluye en
# sentido contrario.
#
# Corre al configurar y, como paso de la compilación, cada vez que cambia un archivo de src/.
# También sirve suelta: cmake -DZEFRONA_FUENTES=<carpeta src> -P Capas.cmake

# Cada regla: carpeta de src/, lo que no puede incluir (con sus comillas o ángulos, para que
# también cuente un camino relativo como "../ui/"), lo que sí puede aunque lo anterior lo nombre
# ("-" si nada) y por qué.
set(ZEFRONA_CAPAS_VISTA "^[<\"](.*/)?game/(VistaJuego|Celdas|Textos)\\.h[>\"]$")
set(ZEFRONA_CAPAS_REGLAS
    "game" "^[<\"](.*/)?(ui|app|palabras)/" "-" "las reglas no ven la interfaz, las palabras ni el arranque"
    "game" "^<Q" "-" "las reglas no usan Qt"
    "palabras" "^[<\"](.*/)?(ui|app)/" "-" "las palabras no ven la interfaz ni el arranque"
    "palabras" "^<Q" "-" "las palabras no usan Qt"
    "palabras" "^[<\"](.*/)?game/" "${ZEFRONA_CAPAS_VISTA}" "las palabras leen la vista, no el tablero"
    "ui" "^[<\"](.*/)?app/" "-" "la interfaz no ve el arranque"
    "ui/lector" "^[<\"](.*/)?ventana/" "-" "el lector no ve la ventana: ella le da sus controles"
    "ui/lector" "^[<\"](.*/)?game/" "${ZEFRONA_CAPAS_VISTA}" "el lector lee la vista, no el tablero"
    "ui/ventana" "^[<\"](.*/)?lector/" "^[<\"](.*/)?lector/AccesibilidadCeldas\\.h[>\"]$"
        "la ventana usa el lector solo por su entrada"
)

function(zefrona_comprobar_capas fuentes)
    set(faltas "")
    set(reglas ${ZEFRONA_CAPAS_REGLAS})
    while(reglas)
        list(POP_FRONT reglas carpeta prohibido salvo motivo)
        file(GLOB_RECURSE archivos LIST_DIRECTORIES false
             "${fuentes}/${carpeta}/*.h" "${fuentes}/${carpeta}/*.cpp")
        list(SORT archivos)
        foreach(archivo IN LISTS archivos)
            file(STRINGS "${archivo}" lineas REGEX "^[ \t]*#[ \t]*include")
            foreach(linea IN LISTS lineas)
                if(NOT linea MATCHES "include[ \t]*([<\"][^>\"]*[>\"])")
                    continue()
                endif()
                set(incluido "${CMAKE_MATCH_1}")
                if(NOT incluido MATCHES "${prohibido}")
                    continue()
                endif()
                if(NOT salvo STREQUAL "-" AND incluido MATCHES "${salvo}")
                    continue()
                endif()
                file(RELATIVE_PATH nombre "${fuentes}/.." "${archivo}")
                string(APPEND faltas "\n  ${nombre}: #include ${incluido} (${motivo})")
            endforeach()
        endforeach()
    endwhile()
    if(faltas)
        message(FATAL_ERROR "Inclusiones que cruzan las capas en sentido contrario:${faltas}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    zefrona_comprobar_capas("${ZEFRONA_FUENTES}")
    if(ZEFRONA_SELLO)
        file(TOUCH "${ZEFRONA_SELLO}")
    endif()
endif()
