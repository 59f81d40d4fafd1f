#pragma once

namespace zefrona {

// Las casillas de verificación que solo el jugador marca; las reglas las leen cuando las
// necesitan, no antes.
class Controles {
public:
    virtual ~Controles() = default;
    virtual bool Horizontal() const = 0;     // Check1
    virtual bool VerTamano() const = 0;      // Check2
    virtual bool DificultadAlta() const = 0; // chkDificultad
};

} // namespace zefrona
