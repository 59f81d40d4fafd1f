# cpack lo corre con el paquete ya armado. El .deb es un archivo ar de tres miembros, y cpack le
# pone a cada uno los permisos de su archivo temporal, que dependen de la umask de quien arma el
# paquete. Se rearma con ar en modo determinista (dueño 0, permisos 0644, hora 0), con los mismos
# miembros en el mismo orden: los tar de adentro no cambian.
find_program(AR ar REQUIRED)
foreach(paquete IN LISTS CPACK_PACKAGE_FILES)
    if(NOT paquete MATCHES "\\.deb$")
        continue()
    endif()
    set(miembros_dir "${paquete}.miembros")
    file(REMOVE_RECURSE "${miembros_dir}")
    file(MAKE_DIRECTORY "${miembros_dir}")
    execute_process(COMMAND "${AR}" t "${paquete}" OUTPUT_VARIABLE miembros
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" miembros "${miembros}")
    execute_process(COMMAND "${AR}" x "${paquete}" WORKING_DIRECTORY "${miembros_dir}"
                    COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE "${paquete}")
    execute_process(COMMAND "${AR}" rcD "${paquete}" ${miembros}
                    WORKING_DIRECTORY "${miembros_dir}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${miembros_dir}")
endforeach()
