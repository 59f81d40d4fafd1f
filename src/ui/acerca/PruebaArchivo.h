#pragma once

#include <string>

namespace zefrona::ui {

// Dice si ruta es un archivo común: existe, no es una carpeta y no está oculto.
class PruebaArchivo {
public:
    virtual ~PruebaArchivo() = default;
    virtual bool EsArchivoComun(const std::string& ruta) = 0;
};

class PruebaArchivoQt final : public PruebaArchivo {
public:
    bool EsArchivoComun(const std::string& ruta) override;
};

} // namespace zefrona::ui
