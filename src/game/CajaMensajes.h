#pragma once

#include <optional>
#include <string>

namespace zefrona {

// El icono de una caja de mensajes, con el código que lo elige.
enum class Icono : int { Ninguno = 0, Critico = 16, Exclamacion = 48, Informacion = 64 };

// Una caja de mensajes modal con un solo botón Aceptar. Sin título propio, la caja lleva el
// que el sistema da por defecto.
struct Aviso {
    std::string Texto;
    std::optional<std::string> Titulo;
    zefrona::Icono Icono = zefrona::Icono::Ninguno;

    bool operator==(const Aviso&) const = default;
};

// Muestra una caja y vuelve cuando el jugador la cierra.
class CajaMensajes {
public:
    virtual ~CajaMensajes() = default;
    virtual void Mostrar(const Aviso& aviso) = 0;
};

} // namespace zefrona
