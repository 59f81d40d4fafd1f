/*
 * Chooses between desktop-theme and light-theme colours by comparing their Contraste ratios; ties
 * keep the desktop theme.
 */
#include "LadoLegible.h"

#include "Contraste.h"

namespace zefrona::ui {

QColor LadoLegible(const QColor& fijo, const QColor& delTema, const QColor& delTemaClaro) {
    return Contraste(delTema, fijo) >= Contraste(delTemaClaro, fijo) ? delTema : delTemaClaro;
}

ParDeColores ParLegible(const QColor& fijo, const ParDeColores& delTema,
                        const ParDeColores& delTemaClaro) {
    const bool rellenoLegible =
        Contraste(delTema.relleno, fijo) >= Contraste(delTemaClaro.relleno, fijo);
    // Each mark is measured against its own fill, so winning on fill 5 to 4 but losing here 3 to 6
    // yields delTemaClaro.
    const bool marcaLegible = Contraste(delTema.marca, delTema.relleno) >=
                              Contraste(delTemaClaro.marca, delTemaClaro.relleno);
    return rellenoLegible && marcaLegible ? delTema : delTemaClaro;
}

} // namespace zefrona::ui
