#pragma once

// La caja de mensajes de las pruebas, sola: también la usa la prueba que corre bajo Wine, que no
// tiene el resto del juego.
#include "game/CajaMensajes.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace zefrona::prueba {

// Anota cada caja en vez de esperar al jugador; alMostrar deja mirar el juego o la pantalla
// mientras la caja "está abierta".
class CajaGrabadora final : public CajaMensajes {
public:
    void Mostrar(const Aviso& aviso) override {
        avisos.push_back(aviso);
        if (alMostrar) {
            alMostrar(aviso);
        }
    }
    std::vector<std::string> Textos() const {
        std::vector<std::string> textos;
        for (const auto& aviso : avisos) {
            textos.push_back(aviso.Texto);
        }
        return textos;
    }

    std::vector<Aviso> avisos;
    std::function<void(const Aviso&)> alMostrar;
};

} // namespace zefrona::prueba
