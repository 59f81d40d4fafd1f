#pragma once

namespace zefrona::ui {

// Registra las imágenes compiladas en el programa. Se llama una vez, antes de crear ventanas:
// en una biblioteca estática nadie más las haría cargar.
void CargarRecursos();

} // namespace zefrona::ui
