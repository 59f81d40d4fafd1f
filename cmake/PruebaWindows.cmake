# La prueba del registro y de los archivos de Windows: se compila con MinGW-w64 como un proyecto
# aparte (tests/ui/acerca/windows) y corre bajo Wine, en un prefijo propio dentro de la carpeta
# de compilación. Lleva la etiqueta "windows": ctest -L windows la corre sola, -LE windows la deja
# fuera (por ejemplo, en una compilación con sanitizers).
option(ZEFRONA_PRUEBA_WINDOWS "Compilar y correr bajo Wine la prueba del registro de Windows" ON)

if(ZEFRONA_PRUEBA_WINDOWS)
    set(_fuentes ${PROJECT_SOURCE_DIR}/tests/ui/acerca/windows)
    set(_carpeta ${PROJECT_BINARY_DIR}/windows)
    find_program(ZEFRONA_MINGW_CXX x86_64-w64-mingw32-g++-posix)

    if(ZEFRONA_MINGW_CXX)
        include(ExternalProject)
        ExternalProject_Add(registro_windows
            SOURCE_DIR ${_fuentes}
            BINARY_DIR ${_carpeta}/compilacion
            CMAKE_ARGS
                -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/mingw-w64.cmake
                -DCMAKE_BUILD_TYPE=Release
                -DZEFRONA_RAIZ=${PROJECT_SOURCE_DIR}
            INSTALL_COMMAND ""
            # Las fuentes del registro cambian sin que este proyecto lo sepa: que decida su make.
            BUILD_ALWAYS ON
        )
        add_test(NAME registro_windows
                 COMMAND ${_fuentes}/EnWine.sh ${_carpeta}/wine
                         ${_carpeta}/compilacion/RegistroWindows_test.exe)
    else()
        add_test(NAME registro_windows
                 COMMAND sh -c "echo 'Se salta: falta x86_64-w64-mingw32-g++-posix (paquete mingw-w64 de Debian).'; exit 77")
    endif()

    # La primera corrida crea el prefijo de Wine, y eso tarda.
    set_tests_properties(registro_windows PROPERTIES
        LABELS windows SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
