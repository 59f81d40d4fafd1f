# Cada caso es un archivo de una carpeta src/ de mentira con una línea; la comprobación debe
# fallar nombrando el archivo si la línea mira hacia atrás, y pasar si no.
set(casos
    "game/Regla.h" "#include \"ui/comun/CajaQt.h\"" "falla"
    "game/Regla.cpp" "#include \"app/Module1.h\"" "falla"
    "game/Regla.cpp" "  #  include \"../ui/ventana/Form1.h\"" "falla"
    "game/sub/Regla.h" "#include <QString>" "falla"
    "game/Regla.cpp" "#include <QtTest>" "falla"
    "ui/ventana/Form.cpp" "#include \"app/frmSplash.h\"" "falla"
    "ui/acerca/registro/Clave.cpp" "#include \"../../../app/Module1.h\"" "falla"
    "game/Regla.cpp" "#include \"game/Tablero.h\"" "pasa"
    "game/Regla.cpp" "#include <string>" "pasa"
    "game/Regla.h" "// Sin #include <QString>: un comentario no incluye nada." "pasa"
    "ui/ventana/Form.cpp" "#include \"game/Partida.h\"" "pasa"
    "ui/ventana/Form.cpp" "#include <QWidget>" "pasa"
    "app/main.cpp" "#include \"ui/ventana/Form1.h\"" "pasa"
    # Las palabras: sin Qt ni interfaz, y de las reglas solo la vista.
    "game/Partida.cpp" "#include \"palabras/CambiosALeer.h\"" "falla"
    "palabras/Frase.cpp" "#include <QString>" "falla"
    "palabras/Frase.h" "#include \"ui/lector/Anunciador.h\"" "falla"
    "palabras/Frase.cpp" "#include \"ui/ventana/Celda.h\"" "falla"
    "palabras/Frase.cpp" "#include \"game/Tablero.h\"" "falla"
    "palabras/Frase.cpp" "#include \"game/Partida.h\"" "falla"
    "palabras/Frase.cpp" "#include \"../game/EstadoJuego.h\"" "falla"
    "palabras/Frase.cpp" "#include \"game/VistaJuego.h\"" "pasa"
    "palabras/Frase.cpp" "#include \"game/Celdas.h\"" "pasa"
    "palabras/Frase.cpp" "#include \"game/Textos.h\"" "pasa"
    "palabras/Frase.cpp" "#include \"DescripcionCelda.h\"" "pasa"
    # El lector: no ve la ventana ni el tablero; la ventana lo usa solo por su entrada.
    "ui/lector/Tabla.cpp" "#include \"ui/ventana/Celda.h\"" "falla"
    "ui/lector/Tabla.cpp" "#include \"../ventana/ControlesForm1.h\"" "falla"
    "ui/lector/Tabla.cpp" "#include \"game/Tablero.h\"" "falla"
    "ui/lector/Tabla.cpp" "#include \"app/Module1.h\"" "falla"
    "ui/lector/Tabla.cpp" "#include \"palabras/DescripcionCelda.h\"" "pasa"
    "ui/lector/Tabla.cpp" "#include \"game/VistaJuego.h\"" "pasa"
    "ui/lector/Tabla.cpp" "#include <QAccessibleWidget>" "pasa"
    "ui/ventana/Form.cpp" "#include \"ui/lector/TablaDeCeldas.h\"" "falla"
    "ui/ventana/Form.cpp" "#include \"../lector/Anunciador.h\"" "falla"
    "ui/ventana/Form.cpp" "#include \"ui/lector/AccesibilidadCeldas.h\"" "pasa"
    "ui/ventana/Form.cpp" "#include \"palabras/DescripcionCelda.h\"" "pasa"
)

# Los círculos: cada caso son varios archivos, cada uno con su línea, y lo que se espera; si
# falla, debe nombrar el primero. Un archivo y su cabecera cuentan como uno solo.
set(circulos
    # Dos cabeceras que se incluyen entre sí.
    "ui/ventana/Fichas.h" "#include \"Controles.h\""
    "ui/ventana/Controles.h" "#include \"Fichas.h\"" "falla"
    # Cada .cpp incluye la cabecera del otro: la flecha que sube pasa por el .cpp.
    "ui/ventana/Fichas.cpp" "#include \"Controles.h\""
    "ui/ventana/Controles.cpp" "#include \"Fichas.h\""
    "ui/ventana/Fichas.h" "// nada"
    "ui/ventana/Controles.h" "// nada" "falla"
    # Un círculo de tres, desde src/ y por un camino relativo.
    "game/Uno.h" "#include \"game/Dos.h\""
    "game/Dos.h" "#include \"Tres.h\""
    "game/Tres.cpp" "#include \"../game/Uno.h\""
    "game/Tres.h" "// nada" "falla"
    # Entre carpetas que las capas dejan ver en los dos sentidos.
    "ui/ventana/Form.cpp" "#include \"ui/comun/Caja.h\""
    "ui/comun/Caja.h" "#include \"ui/ventana/Form.h\""
    "ui/ventana/Form.h" "// nada" "falla"
    # Un .cpp que incluye su cabecera, y una cadena que solo baja.
    "ui/ventana/Celda.cpp" "#include \"Celda.h\""
    "ui/ventana/Celda.h" "#include \"Colores.h\""
    "ui/ventana/Colores.cpp" "#include \"Colores.h\""
    "ui/ventana/Colores.h" "#include \"game/Celdas.h\""
    "game/Celdas.h" "#include <string>" "pasa"
    # Dos que incluyen la misma, sin volver.
    "ui/ventana/Form.cpp" "#include \"Menus.h\""
    "ui/ventana/Cursor.cpp" "#include \"Menus.h\""
    "ui/ventana/Menus.h" "#include \"ui/comun/Caja.h\""
    "ui/comun/Caja.h" "// nada" "pasa"
    # Lo que no es de src/ no cuenta: "Form.h" junto a quien lo incluye no existe.
    "ui/ventana/Form.cpp" "#include \"ui/ventana/Menus.h\""
    "ui/ventana/Menus.h" "#include \"Form.h\"" "pasa"
)

# Cada caso: un archivo de una carpeta src/ de mentira con sus líneas.
function(comprobar numero archivos lineas esperado)
    set(fuentes "${TRABAJO}/${numero}/src")
    file(REMOVE_RECURSE "${TRABAJO}/${numero}")
    foreach(archivo linea IN ZIP_LISTS archivos lineas)
        file(WRITE "${fuentes}/${archivo}" "#pragma once\n${linea}\n")
    endforeach()
    execute_process(COMMAND ${CMAKE_COMMAND} -DZEFRONA_FUENTES=${fuentes} -P ${COMPROBADOR}
                    RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
    list(GET archivos 0 primero)
    list(JOIN lineas " + " todas)
    if(esperado STREQUAL "falla")
        if(resultado EQUAL 0)
            string(APPEND fallas "\n  ${primero} con «${todas}» debió fallar")
        elseif(NOT salida MATCHES "src/${primero}: ")
            string(APPEND fallas "\n  ${primero} con «${todas}» falló sin nombrarlo:\n${salida}")
        endif()
    elseif(NOT resultado EQUAL 0)
        string(APPEND fallas "\n  ${primero} con «${todas}» debió pasar:\n${salida}")
    endif()
    set(fallas "${fallas}" PARENT_SCOPE)
endfunction()

set(fallas "")
set(numero 0)
while(casos)
    list(POP_FRONT casos archivo linea esperado)
    math(EXPR numero "${numero} + 1")
    comprobar(${numero} "${archivo}" "${linea}" ${esperado})
endwhile()
set(archivos "")
set(lineas "")
while(circulos)
    list(POP_FRONT circulos elemento)
    if(elemento STREQUAL "falla" OR elemento STREQUAL "pasa")
        math(EXPR numero "${numero} + 1")
        comprobar(${numero} "${archivos}" "${lineas}" ${elemento})
        set(archivos "")
        set(lineas "")
        continue()
    endif()
    list(POP_FRONT circulos linea)
    list(APPEND archivos "${elemento}")
    list(APPEND lineas "${linea}")
endwhile()

if(fallas)
    message(FATAL_ERROR "La comprobación de capas se equivoca:${fallas}")
endif()
