# cpack lee este archivo antes de armar el paquete. Sin SOURCE_DATE_EPOCH en el entorno, la
# toma del último commit: así los archivos del paquete llevan la hora del código, no la de la
# compilación. Fuera de un repositorio de git queda la hora de cpack.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND git -C "${CPACK_ZEFRONA_FUENTE}" log -1 --format=%ct
                    OUTPUT_VARIABLE fecha OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE resultado ERROR_QUIET)
    if(resultado EQUAL 0 AND fecha MATCHES "^[0-9]+$")
        set(ENV{SOURCE_DATE_EPOCH} "${fecha}")
    endif()
endif()
