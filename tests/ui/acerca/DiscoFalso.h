#pragma once

// Un disco y un lanzador imaginarios para el arranque de "System Info...".
#include "ui/acerca/Lanzador.h"
#include "ui/acerca/PruebaArchivo.h"

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace zefrona::prueba {

// Los archivos de un disco imaginario.
class ArchivosFalsos final : public ui::PruebaArchivo {
public:
    bool EsArchivoComun(const std::string& ruta) override {
        probados.push_back(ruta);
        return archivos.contains(ruta);
    }

    std::set<std::string> archivos;
    std::vector<std::string> probados;
};

// Arranca solo lo que existe en el disco imaginario, como haría el sistema.
class LanzadorFalso final : public ui::Lanzador {
public:
    explicit LanzadorFalso(const ArchivosFalsos& disco) : disco_(disco) {}

    bool Lanzar(const std::string& programa) override {
        intentos.push_back(programa);
        if (falla) {
            throw std::runtime_error("el sistema no pudo arrancar el programa");
        }
        return disco_.archivos.contains(programa);
    }

    std::vector<std::string> intentos;
    bool falla = false;

private:
    const ArchivosFalsos& disco_;
};

} // namespace zefrona::prueba
