# Lo común a los proyectos de los fuzzers, el de la partida y el de la ventana: libFuzzer viene
# con clang, C++20 y los mismos sanitizers que en scripts/test. Se incluye tras project().
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "libFuzzer viene con clang: -DCMAKE_CXX_COMPILER=clang++")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Tipo de compilación" FORCE)
endif()

# Cualquier informe de los sanitizers es una falla.
add_compile_options(-Wall -Wextra -Wpedantic -fsanitize=address,undefined
                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)
