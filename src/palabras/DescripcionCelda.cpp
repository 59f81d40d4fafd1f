#include "DescripcionCelda.h"

#include "game/Celdas.h"
#include "game/Textos.h"

#include <cstddef>

namespace zefrona {

namespace {

// Cómo se ve el texto de una celda.
enum class Forma {
    Vacia,  // ""
    Agua,   // "."
    Equis,  // "X": tocado sin tamaño a la vista
    Cifra,  // " 3" o "3": un barco, o un tocado con el tamaño a la vista
    Tocado, // "H 3": la computadora le dio a un barco del jugador
    Otra,
};

// El color del fondo que importa: las dos marcas de tiro. Cara de botón y barra de menús son
// la misma celda sin tirar.
enum class Marca { Ninguna, Roja, Azul };

struct Lectura {
    Forma forma = Forma::Otra;
    int tamano = 0; // 1..5 en Cifra y Tocado
};

// Un tamaño de barco escrito con blancos delante, como lo escriben las colocaciones.
int TamanoEscrito(std::string_view texto) {
    const std::size_t cifra = texto.find_first_not_of(' ');
    if (cifra == std::string_view::npos || cifra + 1 != texto.size()) {
        return 0;
    }
    const int tamano = ValorDeTexto(texto);
    return tamano >= 1 && tamano <= 5 ? tamano : 0;
}

Lectura Leer(std::string_view texto) {
    if (texto.empty()) {
        return {Forma::Vacia};
    }
    if (texto == textos::MarcaAgua) {
        return {Forma::Agua};
    }
    if (texto == textos::MarcaTocado) {
        return {Forma::Equis};
    }
    if (const int tamano = TamanoEscrito(texto)) {
        return {Forma::Cifra, tamano};
    }
    if (texto.starts_with(textos::PrefijoTocado)) {
        if (const int tamano = TamanoEscrito(texto.substr(textos::PrefijoTocado.size()))) {
            return {Forma::Tocado, tamano};
        }
    }
    return {};
}

Marca MarcaDe(Fondo fondo) {
    switch (fondo) {
    case Fondo::Rojo:
        return Marca::Roja;
    case Fondo::Azul:
        return Marca::Azul;
    case Fondo::CaraBoton:
    case Fondo::Menu:
        break;
    }
    return Marca::Ninguna;
}

// Lo que cada vista de celda dice al jugador. "#" es el tamaño del barco; las filas con
// "hundido" cambian de palabras cuando el barco entero se ve tocado.
struct Regla {
    Flota bando;
    Forma forma;
    Marca marca;
    std::string_view palabras;
    std::string_view hundido; // vacío: la celda no cuenta para hundir
};

constexpr std::array<Regla, 9> Reglas{{
    {Flota::Maquina, Forma::Vacia, Marca::Ninguna, "sin tirar", ""},
    {Flota::Maquina, Forma::Agua, Marca::Azul, "agua", ""},
    {Flota::Maquina, Forma::Equis, Marca::Roja, "tocado", ""},
    {Flota::Maquina, Forma::Cifra, Marca::Roja, "tocado #", "hundido #"},
    {Flota::Maquina, Forma::Cifra, Marca::Ninguna, "barco #", ""}, // mostrado por los trucos
    {Flota::Jugador, Forma::Vacia, Marca::Ninguna, "mar", ""},
    {Flota::Jugador, Forma::Cifra, Marca::Ninguna, "barco #", ""},
    {Flota::Jugador, Forma::Tocado, Marca::Roja, "tocado #", "hundido #"},
    {Flota::Jugador, Forma::Agua, Marca::Azul, "agua", ""},
}};

const Regla* ReglaDe(Flota bando, const Lectura& lectura, Marca marca) {
    for (const Regla& regla : Reglas) {
        if (regla.bando == bando && regla.forma == lectura.forma && regla.marca == marca) {
            return &regla;
        }
    }
    return nullptr;
}

std::string ConTamano(std::string_view palabras, int tamano) {
    std::string texto(palabras);
    if (const std::size_t lugar = texto.find('#'); lugar != std::string::npos) {
        texto.replace(lugar, 1, std::to_string(tamano));
    }
    return texto;
}

std::string Fila(int celda) {
    return "fila " + std::to_string(FilaDe(celda));
}

std::string Columna(int celda) {
    return "columna " + std::to_string(ColumnaDe(celda));
}

} // namespace

const RejillaVista& RejillaDe(const VistaJuego& vista, Flota bando) {
    return bando == Flota::Maquina ? vista.Label1 : vista.Label2;
}

std::string_view NombreDeRejilla(Flota bando) {
    return bando == Flota::Maquina ? "Mis barcos" : "Tus barcos";
}

std::string NombreParaLectores(Flota bando) {
    std::string nombre(NombreDeRejilla(bando));
    if (bando == Flota::Maquina) {
        nombre += ", los de la computadora";
    }
    return nombre;
}

std::array<std::string, CeldasPorRejilla> LoQueSeVe(Flota bando, const RejillaVista& rejilla) {
    std::array<const Regla*, CeldasPorRejilla> reglas{};
    std::array<Lectura, CeldasPorRejilla> lecturas{};
    // Las celdas tocadas de cada tamaño que la rejilla muestra.
    std::array<int, 6> tocadas{};
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        lecturas[k] = Leer(rejilla[k].Texto);
        reglas[k] = ReglaDe(bando, lecturas[k], MarcaDe(rejilla[k].Fondo));
        if (reglas[k] && !reglas[k]->hundido.empty()) {
            ++tocadas[lecturas[k].tamano];
        }
    }
    std::array<std::string, CeldasPorRejilla> palabras;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        const Regla* regla = reglas[k];
        if (!regla) {
            // Una vista que el juego no produce: se lee el texto tal cual.
            palabras[k] = rejilla[k].Texto.empty() ? "vacía" : rejilla[k].Texto;
            continue;
        }
        const int tamano = lecturas[k].tamano;
        const bool hundido = !regla->hundido.empty() && tocadas[tamano] >= tamano;
        palabras[k] = ConTamano(hundido ? regla->hundido : regla->palabras, tamano);
    }
    return palabras;
}

std::string NombreAlLlegar(Llegada llegada, int celda, std::string_view loQueSeVe) {
    std::string nombre(loQueSeVe);
    if (llegada != Llegada::PorLaFila) {
        nombre += ", " + Fila(celda);
    }
    if (llegada != Llegada::PorLaColumna) {
        nombre += ", " + Columna(celda);
    }
    return nombre;
}

std::string DescripcionDeCelda(Flota bando, int celda, std::string_view loQueSeVe) {
    return std::string(loQueSeVe) + ", " + NombreParaLectores(bando) + ", " + Fila(celda) + ", " +
           Columna(celda);
}

std::string ContraElBorde(Llegada llegada, int celda) {
    return "Borde, " + (llegada == Llegada::PorLaColumna ? Fila(celda) : Columna(celda));
}

} // namespace zefrona
