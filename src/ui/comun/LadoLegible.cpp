#include "LadoLegible.h"

#include "Contraste.h"

namespace zefrona::ui {

QColor LadoLegible(const QColor& fijo, const QColor& delTema, const QColor& delTemaClaro) {
    return Contraste(delTema, fijo) >= Contraste(delTemaClaro, fijo) ? delTema : delTemaClaro;
}

} // namespace zefrona::ui
