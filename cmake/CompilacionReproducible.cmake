# Dos compilaciones del mismo código en carpetas distintas, a horas distintas, dan el mismo
# ejecutable byte a byte, y por lo tanto el mismo paquete.

# Las rutas de las carpetas no entran en la información de depuración ni en __FILE__. Sin esto
# cambiaría también el ejecutable ya despojado de la depuración: su build-id sale de todo el
# archivo enlazado, depuración incluida. De dos correspondencias que valen para una ruta, el
# compilador usa la última: la carpeta de compilación se llama "build" esté o no dentro del
# código, y con el nombre que tenga.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)

# moc incluye la cabecera de cada clase por su camino relativo desde el archivo que genera, que
# cambia con el lugar de la carpeta de compilación (y nombra la del código si está afuera). Con
# el prefijo la incluye por su camino dentro de las carpetas de cabeceras del objetivo.
set(CMAKE_AUTOMOC_PATH_PREFIX ON)
# moc no rehace por sí solo lo que generó con el otro valor (no es de lo que mira para decidir):
# en una compilación que lo tenía distinto, se borra lo generado, y la marca de cuándo corrió,
# y moc lo genera de nuevo.
if(NOT "${ZEFRONA_MOC_CON_PREFIJO}" STREQUAL "${CMAKE_AUTOMOC_PATH_PREFIX}")
    file(GLOB_RECURSE generados LIST_DIRECTORIES false "${PROJECT_BINARY_DIR}/moc_*.cpp"
         "${PROJECT_BINARY_DIR}/timestamp")
    list(FILTER generados INCLUDE REGEX "_autogen/([^/]+/moc_[^/]+\\.cpp|timestamp)$")
    if(generados)
        file(REMOVE ${generados})
    endif()
    set(ZEFRONA_MOC_CON_PREFIJO "${CMAKE_AUTOMOC_PATH_PREFIX}" CACHE INTERNAL "")
endif()

# rcc guarda en los recursos la hora de cada archivo, que en un clon nuevo es la de la copia. El
# formato 1 no la guarda; el juego no la lee.
set(CMAKE_AUTORCC_OPTIONS --format-version 1)

# Las carpetas que crea la instalación no dependen de la umask de quien instala.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
