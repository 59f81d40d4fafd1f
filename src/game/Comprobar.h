#pragma once

#include <cstdio>
#include <cstdlib>

// Una condición que solo un error de programación puede romper. Se comprueba también en las
// compilaciones optimizadas: un índice fuera del tablero debe parar el programa, no corromperlo.
#define ZEFRONA_COMPROBAR(condicion)                                                               \
    do {                                                                                           \
        if (!(condicion)) {                                                                        \
            std::fprintf(stderr, "%s:%d: falla la condición '%s'\n", __FILE__, __LINE__,           \
                         #condicion);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
