# Compilación cruzada para Windows de 64 bits con MinGW-w64 (paquete mingw-w64 de Debian).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ZEFRONA_MINGW x86_64-w64-mingw32)
# La variante con hilos POSIX: la otra no trae std::mutex, y GoogleTest lo usa.
set(CMAKE_C_COMPILER ${ZEFRONA_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZEFRONA_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${ZEFRONA_MINGW}-windres)

# Bibliotecas y cabeceras solo del sistema de destino; los programas, del de la compilación.
set(CMAKE_FIND_ROOT_PATH /usr/${ZEFRONA_MINGW})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
