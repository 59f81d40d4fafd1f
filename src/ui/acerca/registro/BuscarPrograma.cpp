/*
 * Searches a colon-separated folder list name by name, so an earlier name in a late folder beats a
 * later name in an early one.
 */
#include "BuscarPrograma.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace zefrona::registro {

namespace {

bool EsEjecutable(const std::filesystem::path& ruta) {
    std::error_code error;
    return std::filesystem::is_regular_file(ruta, error) && access(ruta.c_str(), X_OK) == 0;
}

std::optional<std::string> BuscarEnCarpetas(std::string_view nombre, std::string_view path) {
    while (true) {
        const auto corte = path.find(':');
        // With no colon left, corte is npos and substr takes the whole remainder, so the last
        // folder is still tried. An empty piece, as in "/a::/b", is not absolute and is skipped.
        const std::filesystem::path carpeta(path.substr(0, corte));
        if (carpeta.is_absolute() && EsEjecutable(carpeta / nombre)) {
            return (carpeta / nombre).lexically_normal().string();
        }
        if (corte == std::string_view::npos) {
            return std::nullopt;
        }
        path.remove_prefix(corte + 1);
    }
}

} // namespace

std::optional<std::string> BuscarPrograma(std::span<const std::string_view> nombres,
                                          std::string_view path) {
    for (const std::string_view nombre : nombres) {
        if (auto ruta = BuscarEnCarpetas(nombre, path)) {
            return ruta;
        }
    }
    return std::nullopt;
}

} // namespace zefrona::registro
