#pragma once

namespace zefrona {
class CajaMensajes;
}

namespace zefrona::ui {

// Las seis páginas de ayuda del menú "Ayuda", una caja tras otra. Cerrar una caja de cualquier
// modo solo pasa a la siguiente: la serie no se corta.
void MostrarAyuda(CajaMensajes& cajas);

// Las ocho páginas de la historia de versiones del menú "Evolución", igual que la ayuda.
void MostrarEvolucion(CajaMensajes& cajas);

} // namespace zefrona::ui
