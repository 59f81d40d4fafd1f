# Lo que comparten las pruebas de las reglas, la robustez, el fuzzer y las mediciones: los dobles
# de los puertos, la mesa de juego con sus flotas de guion, los momentos de la partida y la
# lectura de una flota. Solo cabeceras, sin Qt. Lo incluye quien lo use primero: las pruebas, el
# fuzzer (compilado aparte) o las mediciones, que se compilan también sin las pruebas.
include_guard(GLOBAL)
add_library(zefrona_apoyo INTERFACE)
target_include_directories(zefrona_apoyo INTERFACE ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(zefrona_apoyo INTERFACE zefrona_juego)
