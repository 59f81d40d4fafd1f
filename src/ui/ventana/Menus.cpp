/*
 * Builds the menu bar from two constant tables, one per drop-down menu, and returns pointers to
 * what it created. Each table row says which field of the result receives its action, so adding an
 * entry takes a new field and a new row. The bar must outlive the returned pointers, since the
 * menus belong to it.
 */
#include "Menus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QString>
#include <array>
#include <cstddef>

namespace zefrona::ui::ventana {

namespace {

struct FichaDeMenu {
    // Pointer to member: names the field to fill without needing a MenusForm1 yet, which lets the
    // tables be constexpr.
    QAction* MenusForm1::*destino;
    const char* nombre;
    const char* titulo;
    Qt::Key tecla; // Qt::Key_unknown: sin atajo
};

constexpr std::array<FichaDeMenu, 2> ElementosArchivo{{
    {&MenusForm1::mnuReiniciar, "mnuReiniciar", "Reiniciar", Qt::Key_unknown},
    {&MenusForm1::mnuSalir, "mnuSalir", "Salir", Qt::Key_F4},
}};

constexpr std::array<FichaDeMenu, 3> ElementosAyuda{{
    {&MenusForm1::mnuAyuda, "mnuAyuda", "Ayuda", Qt::Key_F1},
    {&MenusForm1::mnuEvolucion, "mnuEvolucion", "Evolución", Qt::Key_F8},
    {&MenusForm1::mnuAcerca, "mnuAcerca", "Acerca del Autor", Qt::Key_F12},
}};

template <std::size_t N>
QMenu* CrearMenu(QMenuBar& barra, const char* nombre, const char* titulo,
                 const std::array<FichaDeMenu, N>& elementos, MenusForm1& menus) {
    QMenu* menu = barra.addMenu(QString::fromUtf8(titulo));
    menu->setObjectName(QString::fromLatin1(nombre));
    for (const FichaDeMenu& ficha : elementos) {
        // Titles are read as UTF-8 because of accents such as the one in "Evolución"; object names
        // are plain ASCII.
        QAction* accion = menu->addAction(QString::fromUtf8(ficha.titulo));
        accion->setObjectName(QString::fromLatin1(ficha.nombre));
        if (ficha.tecla != Qt::Key_unknown) {
            // La tecla sola: Alt+F4 no es "Salir" sino cerrar la ventana.
            accion->setShortcut(QKeySequence(ficha.tecla));
        }
        menus.*ficha.destino = accion;
    }
    return menu;
}

} // namespace

MenusForm1 CrearMenus(QMenuBar& barra) {
    MenusForm1 menus;
    // The helper fills the action fields through the reference, while its return value goes to a
    // field that no row names, so neither overwrites the other.
    menus.mnuar = CrearMenu(barra, "mnuar", "Archivo", ElementosArchivo, menus);
    menus.help = CrearMenu(barra, "help", "Ayuda", ElementosAyuda, menus);
    // Added straight to the bar, with no menu under it, so choosing the title triggers the action
    // itself.
    menus.mnuCheats = barra.addAction(QStringLiteral("Trucos"));
    menus.mnuCheats->setObjectName(QStringLiteral("mnuCheats"));
    menus.mnuCheats->setVisible(false);
    return menus;
}

} // namespace zefrona::ui::ventana
