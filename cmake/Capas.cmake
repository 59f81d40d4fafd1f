# Las carpetas de src/ dependen en un solo sentido: app → ui → palabras → game. Dentro de ui/, la
# ventana usa el lector de pantalla por su entrada, y el lector no ve la ventana; las palabras y
# el lector leen de las reglas solo la vista, nunca el tablero. Todas las bibliotecas exportan
# src/ como raíz de sus #include, así que el compilador no lo impide: lo impide esta comprobación,
# que lee las líneas #include de cada archivo y falla nombrando el archivo y lo que incluye en
# sentido contrario.
#
# Además, dentro de src/ ningún archivo incluye a quien lo incluye, ni por el camino: las
# inclusiones bajan siempre, de quien usa a quien es usado. Un archivo y su cabecera (Celda.cpp y
# Celda.h) cuentan como uno solo, así que tampoco vale que una cabecera incluya la de quien la usa
# desde el .cpp.
#
# Corre al configurar y, como paso de la compilación, cada vez que cambia un archivo de src/.
# También sirve suelta: cmake -DZEFRONA_FUENTES=<carpeta src> -P Capas.cmake

# Suelta, la comprobación corre sin el proyecto y sin sus políticas.
if(CMAKE_SCRIPT_MODE_FILE)
    cmake_policy(VERSION 3.25)
endif()

# Lo que de las reglas es vista: la vista misma, sus celdas, sus textos y el nombre de las dos
# flotas, que dice de quién es cada rejilla.
set(ZEFRONA_CAPAS_VISTA "^[<\"](.*/)?game/(VistaJuego|Celdas|Textos|Flota)\\.h[>\"]$")
# Cada regla: carpeta de src/, lo que no puede incluir (con sus comillas o ángulos, para que
# también cuente un camino relativo como "../ui/"), lo que sí puede aunque lo anterior lo nombre
# ("-" si nada) y por qué.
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

# Lo que incluye un archivo, cada #include con sus comillas o ángulos ("game/Tablero.h",
# <QString>), en orden.
function(_zefrona_inclusiones archivo resultado)
    file(STRINGS "${archivo}" lineas REGEX "^[ \t]*#[ \t]*include")
    set(inclusiones "")
    foreach(linea IN LISTS lineas)
        if(linea MATCHES "include[ \t]*([<\"][^>\"]*[>\"])")
            list(APPEND inclusiones "${CMAKE_MATCH_1}")
        endif()
    endforeach()
    set(${resultado} "${inclusiones}" PARENT_SCOPE)
endfunction()

function(zefrona_comprobar_capas fuentes)
    set(faltas "")
    set(reglas ${ZEFRONA_CAPAS_REGLAS})
    while(reglas)
        list(POP_FRONT reglas carpeta prohibido salvo motivo)
        file(GLOB_RECURSE archivos LIST_DIRECTORIES false
             "${fuentes}/${carpeta}/*.h" "${fuentes}/${carpeta}/*.cpp")
        list(SORT archivos)
        foreach(archivo IN LISTS archivos)
            _zefrona_inclusiones("${archivo}" inclusiones)
            foreach(incluido IN LISTS inclusiones)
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

# El archivo de src/ que nombra un #include "...", como lo busca el compilador: primero junto a
# quien lo incluye, después desde src/. Vacío si no es de src/.
function(_zefrona_resolver fuentes archivo incluido resultado)
    get_filename_component(carpeta "${archivo}" DIRECTORY)
    set(encontrado "")
    foreach(camino "${carpeta}/${incluido}" "${incluido}")
        cmake_path(NORMAL_PATH camino)
        string(REGEX REPLACE "^/" "" camino "${camino}")
        if(EXISTS "${fuentes}/${camino}" AND NOT IS_DIRECTORY "${fuentes}/${camino}")
            set(encontrado "${camino}")
            break()
        endif()
    endforeach()
    set(${resultado} "${encontrado}" PARENT_SCOPE)
endfunction()

function(zefrona_comprobar_circulos fuentes)
    file(GLOB_RECURSE archivos LIST_DIRECTORIES false RELATIVE "${fuentes}"
         "${fuentes}/*.h" "${fuentes}/*.cpp")
    list(SORT archivos)
    # Las flechas entre unidades (el archivo sin su extensión), con el archivo y la línea que las
    # trazan.
    set(flechas "")
    foreach(archivo IN LISTS archivos)
        string(REGEX REPLACE "\\.[^./]*$" "" desde "${archivo}")
        _zefrona_inclusiones("${fuentes}/${archivo}" inclusiones)
        foreach(incluido IN LISTS inclusiones)
            # Solo las de comillas nombran archivos de src/.
            if(NOT incluido MATCHES "^\"(.*)\"$")
                continue()
            endif()
            set(incluido "${CMAKE_MATCH_1}")
            _zefrona_resolver("${fuentes}" "${archivo}" "${incluido}" destino)
            string(REGEX REPLACE "\\.[^./]*$" "" hasta "${destino}")
            if(NOT destino OR hasta STREQUAL desde)
                continue()
            endif()
            string(MAKE_C_IDENTIFIER "${desde}" id)
            list(APPEND "siguen_${id}" "${hasta}")
            list(APPEND flechas "${archivo}|${incluido}|${desde}|${hasta}")
        endforeach()
    endforeach()

    # Una flecha corre hacia arriba si desde donde llega se vuelve, por otras, a su origen.
    set(faltas "")
    foreach(flecha IN LISTS flechas)
        string(REPLACE "|" ";" partes "${flecha}")
        list(GET partes 0 archivo)
        list(GET partes 1 incluido)
        list(GET partes 2 desde)
        list(GET partes 3 hasta)
        # Recorrido a lo ancho desde donde llega la flecha, anotando por dónde se llegó a cada una.
        set(vistas "${hasta}")
        set(cola "${hasta}")
        set(vuelta FALSE)
        while(cola AND NOT vuelta)
            list(POP_FRONT cola unidad)
            string(MAKE_C_IDENTIFIER "${unidad}" id)
            foreach(siguiente IN LISTS "siguen_${id}")
                if(siguiente STREQUAL desde)
                    set(vuelta TRUE)
                    set(ultima "${unidad}")
                    break()
                endif()
                if(NOT siguiente IN_LIST vistas)
                    list(APPEND vistas "${siguiente}")
                    list(APPEND cola "${siguiente}")
                    string(MAKE_C_IDENTIFIER "${siguiente}" id_siguiente)
                    set("por_${id_siguiente}" "${unidad}")
                endif()
            endforeach()
        endwhile()
        if(vuelta)
            set(camino "${desde}")
            set(paso "${ultima}")
            while(NOT paso STREQUAL hasta)
                list(PREPEND camino "${paso}")
                string(MAKE_C_IDENTIFIER "${paso}" id)
                set(paso "${por_${id}}")
            endwhile()
            list(PREPEND camino "${desde}" "${hasta}")
            list(JOIN camino " → " circulo)
            string(APPEND faltas "\n  src/${archivo}: #include \"${incluido}\" (vuelve a quien lo incluye: ${circulo})")
        endif()
        foreach(unidad IN LISTS vistas)
            string(MAKE_C_IDENTIFIER "${unidad}" id)
            unset("por_${id}")
        endforeach()
    endforeach()
    if(faltas)
        message(FATAL_ERROR "Inclusiones que corren hacia arriba, en círculo:${faltas}")
    endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
    zefrona_comprobar_capas("${ZEFRONA_FUENTES}")
    zefrona_comprobar_circulos("${ZEFRONA_FUENTES}")
    if(ZEFRONA_SELLO)
        file(TOUCH "${ZEFRONA_SELLO}")
    endif()
endif()
