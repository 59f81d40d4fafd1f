# El jugador al azar, la corrida y sus reglas, sin GoogleTest: los usan la prueba de robustez y
# el fuzzer de tests/fuzz, que se compila aparte con clang.
include(${CMAKE_CURRENT_LIST_DIR}/../../apoyo/Apoyo.cmake)

add_library(zefrona_robustez STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Apuntar.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Corrida.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeBytes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Evento.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Explorador.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Generador.cpp
)
target_link_libraries(zefrona_robustez PUBLIC zefrona_apoyo)
target_include_directories(zefrona_robustez PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
set_target_properties(zefrona_robustez PROPERTIES AUTOMOC OFF)
