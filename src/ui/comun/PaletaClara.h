#pragma once

class QPalette;

namespace zefrona::ui {

// La paleta del tema claro de siempre, con la que se eligieron los colores fijos del juego.
const QPalette& PaletaClara();

} // namespace zefrona::ui
