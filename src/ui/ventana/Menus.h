#pragma once

class QAction;
class QMenu;
class QMenuBar;

namespace zefrona::ui::ventana {

// Los menús de la ventana. Ningún título lleva tecla de acceso.
struct MenusForm1 {
    QMenu* mnuar = nullptr; // "Archivo"
    QAction* mnuReiniciar = nullptr;
    QAction* mnuSalir = nullptr;     // F4
    QMenu* help = nullptr;           // "Ayuda"
    QAction* mnuAyuda = nullptr;     // F1
    QAction* mnuEvolucion = nullptr; // F8
    QAction* mnuAcerca = nullptr;    // F12
    // "Trucos": un título de la barra sin elementos, que hace lo suyo al elegirlo. Empieza oculto.
    QAction* mnuCheats = nullptr;
};

MenusForm1 CrearMenus(QMenuBar& barra);

} // namespace zefrona::ui::ventana
