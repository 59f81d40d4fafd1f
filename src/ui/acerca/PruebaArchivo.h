#pragma once

#include <memory>
#include <string>

namespace zefrona::ui {

// Dice si ruta es un archivo común: existe, no es una carpeta, no está oculto y no es del
// sistema.
class PruebaArchivo {
public:
    virtual ~PruebaArchivo() = default;
    virtual bool EsArchivoComun(const std::string& ruta) = 0;
};

// Con QFileInfo: donde no hay archivos del sistema, basta con existir, no ser carpeta y no estar
// oculto.
class PruebaArchivoQt final : public PruebaArchivo {
public:
    bool EsArchivoComun(const std::string& ruta) override;
};

#ifdef _WIN32
// Con los atributos de Windows, que marcan también los archivos del sistema; la ruta va en la
// página de códigos del sistema.
class PruebaArchivoWindows final : public PruebaArchivo {
public:
    bool EsArchivoComun(const std::string& ruta) override;
};
#endif

// La prueba del sistema donde corre el juego.
std::unique_ptr<PruebaArchivo> PruebaArchivoDelSistema();

} // namespace zefrona::ui
