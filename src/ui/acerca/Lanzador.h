#pragma once

#include <string>

namespace zefrona::ui {

// Arranca otro programa, sin argumentos y sin esperar a que termine. Devuelve false si no
// arrancó.
class Lanzador {
public:
    virtual ~Lanzador() = default;
    virtual bool Lanzar(const std::string& programa) = 0;
};

// Lo hace con QProcess, sin pasar por un intérprete de órdenes.
class LanzadorQt final : public Lanzador {
public:
    bool Lanzar(const std::string& programa) override;
};

} // namespace zefrona::ui
