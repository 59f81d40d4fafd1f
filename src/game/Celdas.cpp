#include "Celdas.h"

#include <cstddef>

namespace zefrona {

int ValorDeTexto(std::string_view texto) {
    std::size_t i = 0;
    while (i < texto.size() && (texto[i] == ' ' || texto[i] == '\t')) {
        ++i;
    }
    int valor = 0;
    // Los textos del juego tienen una cifra; el tope solo evita desbordar con textos raros.
    for (; i < texto.size() && texto[i] >= '0' && texto[i] <= '9' && valor < 100000; ++i) {
        valor = valor * 10 + (texto[i] - '0');
    }
    return valor;
}

std::string TextoDeBarco(int tamano, bool conBlanco) {
    std::string texto = conBlanco ? " " : "";
    texto += std::to_string(tamano);
    return texto;
}

} // namespace zefrona
