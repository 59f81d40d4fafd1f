# Las carpetas de src/ dependen en un solo sentido: app → ui → game. Todas las bibliotecas
# exportan src/ como raíz de sus #include, así que el compilador no lo impide: lo impide esta
# comprobación, que lee las líneas #include de cada archivo y falla nombrando el archivo y lo
# que incluye en sentido contrario.
#
# Corre al configurar y, como paso de la compilación, cada vez que cambia un archivo de src/.
# También sirve suelta: cmake -DZEFRONA_FUENTES=<carpeta src> -P Capas.cmake

# Cada regla: carpeta de src/, lo que no puede incluir (con sus comillas o ángulos, para que
# también cuente un camino relativo como "../ui/") y por qué.
set(ZEFRONA_CAPAS_REGLAS
    "game" "^[<\"](.*/)?(ui|app)/" "las reglas no ven la interfaz ni el arranque"
    "game" "^<Q" "las reglas no usan Qt"
    "ui" "^[<\"](.*/)?app/" "la interfaz no ve el arranque"
)

function(zefrona_comprobar_capas fuentes)
    set(faltas "")
    set(reglas ${ZEFRONA_CAPAS_REGLAS})
    while(reglas)
        list(POP_FRONT reglas carpeta prohibido motivo)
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
                if(incluido MATCHES "${prohibido}")
                    file(RELATIVE_PATH nombre "${fuentes}/.." "${archivo}")
                    string(APPEND faltas "\n  ${nombre}: #include ${incluido} (${motivo})")
                endif()
            endforeach()
        endforeach()
    endwhile()
    if(faltas)
        message(FATAL_ERROR "Inclusiones en sentido contrario a app → ui → game:${faltas}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    zefrona_comprobar_capas("${ZEFRONA_FUENTES}")
    if(ZEFRONA_SELLO)
        file(TOUCH "${ZEFRONA_SELLO}")
    endif()
endif()
