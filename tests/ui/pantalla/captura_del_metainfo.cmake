# La captura de data/capturas mide lo que dicen los datos de AppStream.
#   cmake -DFOTO=<png> -DMETAINFO=<metainfo.xml.in> -P captura_del_metainfo.cmake
file(READ "${FOTO}" cabecera OFFSET 16 LIMIT 8 HEX)
string(SUBSTRING "${cabecera}" 0 8 ancho)
string(SUBSTRING "${cabecera}" 8 8 alto)
math(EXPR ancho "0x${ancho}")
math(EXPR alto "0x${alto}")

file(READ "${METAINFO}" metainfo)
string(REGEX MATCH "width=\"([0-9]+)\" height=\"([0-9]+)\">[^<]*/capturas/zefrona.png" hallada
       "${metainfo}")
if(NOT hallada)
    message(FATAL_ERROR "${METAINFO} no nombra la captura capturas/zefrona.png")
endif()
if(NOT CMAKE_MATCH_1 EQUAL ancho OR NOT CMAKE_MATCH_2 EQUAL alto)
    message(FATAL_ERROR "la captura mide ${ancho} x ${alto}, los datos de AppStream dicen "
                        "${CMAKE_MATCH_1} x ${CMAKE_MATCH_2}")
endif()
