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

set(fallas "")
set(numero 0)
while(casos)
    list(POP_FRONT casos archivo linea esperado)
    math(EXPR numero "${numero} + 1")
    set(fuentes "${TRABAJO}/${numero}/src")
    file(REMOVE_RECURSE "${TRABAJO}/${numero}")
    file(WRITE "${fuentes}/${archivo}" "#pragma once\n${linea}\n")
    execute_process(COMMAND ${CMAKE_COMMAND} -DZEFRONA_FUENTES=${fuentes} -P ${COMPROBADOR}
                    RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
    if(esperado STREQUAL "falla")
        if(resultado EQUAL 0)
            string(APPEND fallas "\n  ${archivo} con «${linea}» debió fallar")
        elseif(NOT salida MATCHES "src/${archivo}: ")
            string(APPEND fallas "\n  ${archivo} con «${linea}» falló sin nombrarlo:\n${salida}")
        endif()
    elseif(NOT resultado EQUAL 0)
        string(APPEND fallas "\n  ${archivo} con «${linea}» debió pasar:\n${salida}")
    endif()
endwhile()

if(fallas)
    message(FATAL_ERROR "La comprobación de capas se equivoca:${fallas}")
endif()
