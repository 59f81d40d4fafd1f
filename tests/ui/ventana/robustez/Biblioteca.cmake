# La corrida de la ventana: Form1 de verdad con el ratón y el teclado de Qt, las reglas de la
# ventana y la persona al azar, sin GoogleTest: la usan sus pruebas, la corrida larga y el
# fuzzer de tests/fuzz/ventana, que se compila aparte con clang.
if(NOT TARGET zefrona_robustez)
    include(${CMAKE_CURRENT_LIST_DIR}/../../../game/robustez/Biblioteca.cmake)
endif()

add_library(zefrona_robustez_ventana STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Alcance.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Aplicacion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CorridaVentana.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DeBytesVentana.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Entradas.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EventoVentana.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ExploradorVentana.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GeneradorVentana.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReglasDeVentana.cpp
)
target_link_libraries(zefrona_robustez_ventana PUBLIC zefrona_robustez zefrona_ventana Qt6::Test)
set_target_properties(zefrona_robustez_ventana PROPERTIES AUTOMOC OFF)
target_include_directories(zefrona_robustez_ventana PUBLIC ${CMAKE_CURRENT_LIST_DIR})
