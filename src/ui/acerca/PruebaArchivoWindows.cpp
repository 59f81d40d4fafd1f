/*
 * Decides from a path's Windows attributes whether it names an ordinary file.
 */
#ifdef _WIN32

#include "PruebaArchivo.h"

#include <windows.h>

namespace zefrona::ui {

bool PruebaArchivoWindows::EsArchivoComun(const std::string& ruta) {
    constexpr DWORD NoComun =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    const DWORD atributos = GetFileAttributesA(ruta.c_str());
    // Read-only files pass; a directory, or a hidden or system file, fails even though it exists.
    return atributos != INVALID_FILE_ATTRIBUTES && (atributos & NoComun) == 0;
}

std::unique_ptr<PruebaArchivo> PruebaArchivoDelSistema() {
    return std::make_unique<PruebaArchivoWindows>();
}

} // namespace zefrona::ui

#endif
