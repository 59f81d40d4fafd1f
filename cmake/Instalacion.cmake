# Instalación como cualquier juego de Debian: el ejecutable en games/, su página de manual en la
# sección 6, su entrada de menú, su icono en todos los tamaños, sus datos de AppStream, su
# licencia y su historial; y un paquete .deb.
include(GNUInstallDirs)

set(ZEFRONA_ID "example.zefrona.Zefrona")
set(ZEFRONA_IMAGENES "${PROJECT_SOURCE_DIR}/src/ui/recursos/imagenes")
# El día de esta versión: lo dicen los datos de AppStream y la página de manual.
set(ZEFRONA_FECHA "2026-12-22")
# Los juegos van aparte de los programas: /usr/games en el paquete.
set(ZEFRONA_CARPETA_JUEGOS "games")
set(ZEFRONA_CARPETA_DOC "${CMAKE_INSTALL_DATADIR}/doc/zefrona")

configure_file(data/${ZEFRONA_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${ZEFRONA_ID}.metainfo.xml @ONLY)
configure_file(data/zefrona.6.in ${PROJECT_BINARY_DIR}/data/zefrona.6 @ONLY)
# La entrada de menú nombra la ruta del ejecutable, que depende del prefijo con que se instala:
# esta copia (la de las pruebas) usa el de la configuración; la instalada, el de la instalación.
set(ZEFRONA_EJECUTABLE "${CMAKE_INSTALL_PREFIX}/${ZEFRONA_CARPETA_JUEGOS}/zefrona")
configure_file(data/${ZEFRONA_ID}.desktop.in ${PROJECT_BINARY_DIR}/data/${ZEFRONA_ID}.desktop
               @ONLY)

# El paquete lleva las bibliotecas de la versión de Debian en que se arma (en Debian 13, por
# ejemplo, las de time_t de 64 bits) y sirve solo para ella: su versión la nombra como las
# actualizaciones de Debian, 1.6.14+deb12 o 1.6.14+deb13, y la de la versión nueva es la mayor.
# Fuera de una versión numerada de Debian (en sid, por ejemplo) queda la versión del juego.
cmake_host_system_information(RESULT sistema QUERY DISTRIB_ID DISTRIB_VERSION_ID
                                                   DISTRIB_VERSION_CODENAME)
list(GET sistema 0 sistema_id)
list(GET sistema 1 sistema_version)
list(GET sistema 2 sistema_nombre)
set(sufijo_debian "")
if(sistema_id STREQUAL "debian" AND sistema_version MATCHES "^[0-9]+$" AND sistema_nombre)
    set(sufijo_debian "+deb${sistema_version}")
endif()
set(ZEFRONA_VERSION_PAQUETE "${PROJECT_VERSION}${sufijo_debian}")

# El historial del paquete empieza por su versión: la entrada de arriba de data/debian/changelog
# toma el sufijo de la versión de Debian y el nombre de esa versión como distribución.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${PROJECT_SOURCE_DIR}/data/debian/changelog)
file(READ ${PROJECT_SOURCE_DIR}/data/debian/changelog historial)
if(sufijo_debian)
    string(REGEX REPLACE "^zefrona [(]([^)]*)[)] [^;]*;"
           "zefrona (\\1${sufijo_debian}) ${sistema_nombre};" historial "${historial}")
endif()
file(WRITE ${PROJECT_BINARY_DIR}/data/changelog.nuevo "${historial}")
configure_file(${PROJECT_BINARY_DIR}/data/changelog.nuevo ${PROJECT_BINARY_DIR}/data/changelog
               COPYONLY)

# Debian pide la página de manual y el historial comprimidos al máximo y sin nombre ni hora.
find_program(GZIP gzip REQUIRED)
set(comprimidos)
foreach(par "data/zefrona.6|${PROJECT_BINARY_DIR}/data/zefrona.6"
            "data/changelog|${PROJECT_BINARY_DIR}/data/changelog")
    string(REPLACE "|" ";" par "${par}")
    list(GET par 0 nombre)
    list(GET par 1 origen)
    set(destino "${PROJECT_BINARY_DIR}/${nombre}.gz")
    add_custom_command(OUTPUT ${destino}
                       COMMAND sh -c "\"$0\" -9nc \"$1\" > \"$2\"" ${GZIP} ${origen} ${destino}
                       DEPENDS ${origen} VERBATIM)
    list(APPEND comprimidos ${destino})
endforeach()
add_custom_target(zefrona_documentos ALL DEPENDS ${comprimidos})

install(TARGETS zefrona RUNTIME DESTINATION ${ZEFRONA_CARPETA_JUEGOS})
# Al despojar el ejecutable (lo hace cpack) se van también la firma del compilador y las notas
# sueltas, como en los paquetes de Debian. La entrada de menú se escribe al instalar, con la ruta
# del prefijo de esa instalación, en una carpeta propia de ese destino: dos instalaciones a la
# vez (cpack y una prueba) no se pisan.
install(CODE "
    set(juego \"\${CMAKE_INSTALL_PREFIX}/${ZEFRONA_CARPETA_JUEGOS}/zefrona\")
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                                --remove-section=.note \"\$ENV{DESTDIR}\${juego}\"
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
    string(MD5 destino \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(ZEFRONA_EJECUTABLE \"\${juego}\")
    configure_file(\"${PROJECT_SOURCE_DIR}/data/${ZEFRONA_ID}.desktop.in\"
                   \"${PROJECT_BINARY_DIR}/instalada/\${destino}/${ZEFRONA_ID}.desktop\" @ONLY)
    file(INSTALL \"${PROJECT_BINARY_DIR}/instalada/\${destino}/${ZEFRONA_ID}.desktop\"
         DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
")
install(FILES ${PROJECT_BINARY_DIR}/data/${ZEFRONA_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(lado 16 32 48 64 128 256)
    install(FILES ${ZEFRONA_IMAGENES}/icono-${lado}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps
            RENAME ${ZEFRONA_ID}.png)
endforeach()
install(FILES ${ZEFRONA_IMAGENES}/icono.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZEFRONA_ID}.svg)
# La página en castellano va en la sección de siempre: es la única que tiene el juego.
install(FILES ${PROJECT_BINARY_DIR}/data/zefrona.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES data/debian/copyright ${PROJECT_BINARY_DIR}/data/changelog.gz
        DESTINATION ${ZEFRONA_CARPETA_DOC})

# El paquete: las bibliotecas salen del ejecutable (dpkg-shlibdeps), con los nombres que les da
# la versión de Debian en que se arma; con la de Qt Gui vienen los complementos de X11 y de JPEG.
# Van a mano lo que el juego carga sin enlazarlo: las letras que usa y las traducciones de Qt,
# de las que toma el castellano de los textos propios de Qt. Sin qt6-wayland el juego no abre
# en una sesión de Wayland sin servidor X: se recomienda.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zefrona")
set(CPACK_PACKAGE_VENDOR "Los autores de Zefrona")
set(CPACK_PACKAGE_CONTACT "Los autores de Zefrona <autores@zefrona.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "batalla naval contra la computadora")
# La descripción larga, en renglones de menos de 80 columnas como pide Debian.
set(CPACK_PACKAGE_DESCRIPTION_FILE "${PROJECT_SOURCE_DIR}/data/debian/descripcion")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZEFRONA_PAGINA}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_PACKAGE_VERSION "${ZEFRONA_VERSION_PAQUETE}")
# zefrona_VERSIÓN_ARQUITECTURA.deb, como todo paquete de Debian: zefrona_1.6.14+deb13_amd64.deb.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sin los símbolos de depuración: quien instala el juego no los necesita.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-wine, fonts-comic-neue, \
fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Dos paquetes del mismo código son iguales byte a byte: cpack fecha cada archivo con
# SOURCE_DATE_EPOCH, que PaqueteReproducible.cmake toma del último commit si no viene dada, y
# PaqueteArDeterminista.cmake le quita al ar de afuera lo que depende de la umask.
set(CPACK_ZEFRONA_FUENTE "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/PaqueteReproducible.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/PaqueteArDeterminista.cmake")
include(CPack)
