# Instalación como cualquier juego de escritorio: el ejecutable, su entrada de menú, su icono en
# todos los tamaños y sus datos de AppStream, bajo un mismo identificador; y un paquete .deb.
include(GNUInstallDirs)

set(ZEFRONA_ID "example.zefrona.Zefrona")
set(ZEFRONA_IMAGENES "${PROJECT_SOURCE_DIR}/src/ui/recursos/imagenes")

configure_file(data/${ZEFRONA_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/data/${ZEFRONA_ID}.metainfo.xml @ONLY)

install(TARGETS zefrona RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${ZEFRONA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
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

# El paquete: las bibliotecas salen del ejecutable (dpkg-shlibdeps); el complemento X11 de Qt y
# las letras que el juego usa no se ven en él y van a mano.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "zefrona")
set(CPACK_PACKAGE_VENDOR "Los autores de Zefrona")
set(CPACK_PACKAGE_CONTACT "Los autores de Zefrona <autores@zefrona.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Batalla naval contra la computadora")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZEFRONA_PAGINA}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Sin los símbolos de depuración: quien instala el juego no los necesita.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-wine, fonts-comic-neue, fonts-liberation, fonts-dejavu-core")
include(CPack)
