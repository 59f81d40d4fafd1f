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

# Debian pide la página de manual y el historial comprimidos al máximo y sin nombre ni hora.
find_program(GZIP gzip REQUIRED)
set(comprimidos)
foreach(par "data/zefrona.6|${PROJECT_BINARY_DIR}/data/zefrona.6"
            "data/changelog|${PROJECT_SOURCE_DIR}/data/debian/changelog")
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

# El paquete: las bibliotecas salen del ejecutable (dpkg-shlibdeps). Van a mano lo que no se ve
# en él: el complemento X11 de Qt, las letras que el juego usa y las traducciones de Qt, de las
# que el juego toma el castellano de los textos propios de Qt. Sin qt6-wayland el juego no abre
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
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sin los símbolos de depuración: quien instala el juego no los necesita.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n, fonts-wine, \
fonts-comic-neue, fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# Dos paquetes del mismo código son iguales byte a byte: cpack fecha cada archivo con
# SOURCE_DATE_EPOCH, que PaqueteReproducible.cmake toma del último commit si no viene dada, y
# PaqueteArDeterminista.cmake le quita al ar de afuera lo que depende de la umask.
set(CPACK_ZEFRONA_FUENTE "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${PROJECT_SOURCE_DIR}/cmake/PaqueteReproducible.cmake")
set(CPACK_POST_BUILD_SCRIPTS "${PROJECT_SOURCE_DIR}/cmake/PaqueteArDeterminista.cmake")
include(CPack)
