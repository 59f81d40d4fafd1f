/*
 * Compares the live window with the game's view state and gathers the text of each broken rule
 * instead of stopping at the first. ControlesPorNombre resolves the controls by object name up
 * front, and the rule functions then read them through those pointers. They cover what the
 * controls show, what a screen reader gets, the keyboard cursor and the modal boxes, and they
 * append to the caller's list, which they don't clear. The reader rules can also keep readings
 * from one call to the next in a set owned by the caller.
 */
#include "ReglasDeVentana.h"

#include "ui/ventana/Celda.h"
#include "ui/ventana/Form1.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWindow>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <set>
#include <string_view>
#include <utility>

namespace zefrona::robustez::ventana {

namespace {

using ui::ventana::Celda;

// Gives null both when the name is absent and when the object has another type, so a renamed or
// retyped control looks the same to the caller.
template <class T> T* Buscar(const QHash<QString, QObject*>& nombres, const QString& nombre) {
    return qobject_cast<T*>(nombres.value(nombre));
}

// The rule is worded as what should hold; its text lands in the list when it does not.
void Anotar(std::vector<std::string>& rotas, bool cumple, const char* regla) {
    if (!cumple) {
        rotas.emplace_back(regla);
    }
}

// Lo que un lector saca de un nodo: su nombre, su descripción, su valor y su texto.
struct Lectura {
    QString nombre, descripcion, valor, texto;
};

Lectura Leer(QAccessibleInterface& nodo) {
    Lectura l{nodo.text(QAccessible::Name), nodo.text(QAccessible::Description),
              nodo.text(QAccessible::Value), QString()};
    // The text interface is optional. Without it texto stays a null QString, which compares equal
    // to an empty one.
    if (QAccessibleTextInterface* texto = nodo.textInterface()) {
        l.texto = texto->text(0, texto->characterCount());
    }
    return l;
}

// Las coordenadas, fuera: dos celdas sin tirar se leen igual salvo las coordenadas, que pueden ser
// las dos o solo la que cambió con la flecha. A mano y no con una expresión regular: se hace con
// cien celdas cada vez que la vista cambia.
QString SinCoordenadas(const QString& texto) {
    // The trailing space belongs to each word, so the digits are expected right after its length.
    static constexpr std::array<std::u16string_view, 2> Palabras{u"fila ", u"columna "};
    const QStringView todo(texto);
    QString queda;
    queda.reserve(texto.size());
    qsizetype i = 0;
    while (i < todo.size()) {
        // fin equal to i means no coordinate starts here. With "A, fila 3, columna 7", index 1
        // jumps to 9 and then to 20, the end, leaving "A".
        qsizetype fin = i;
        // ", " antes de la coordenada, si lo hay, se va con ella.
        const qsizetype palabra = todo.mid(i).startsWith(u", ") ? i + 2 : i;
        for (const std::u16string_view nombre : Palabras) {
            const qsizetype cifras = palabra + static_cast<qsizetype>(nombre.size());
            if (todo.mid(palabra).startsWith(QStringView(nombre)) && cifras < todo.size() &&
                todo[cifras].isDigit()) {
                fin = cifras;
                while (fin < todo.size() && todo[fin].isDigit()) {
                    ++fin;
                }
                break;
            }
        }
        if (fin > i) {
            i = fin;
        } else {
            queda += todo[i++];
        }
    }
    return queda;
}

// Recorre el árbol como un lector: de cada nodo a sus hijos, hasta donde llegue.
void Recorrer(QAccessibleInterface* nodo, int hondura, int& nodos,
              std::vector<QAccessibleInterface*>& encontrados, bool& invalido) {
    // The depth and node limits end the walk even if the tree loops back on itself. A null child
    // is skipped without being reported as invalid.
    if (!nodo || hondura > 16 || nodos > 20000) {
        return;
    }
    // Validity comes before childCount and child, because a node can outlive the object it
    // describes.
    if (!nodo->isValid()) {
        invalido = true;
        return;
    }
    ++nodos;
    encontrados.push_back(nodo);
    const int hijos = nodo->childCount();
    for (int i = 0; i < hijos; ++i) {
        Recorrer(nodo->child(i), hondura + 1, nodos, encontrados, invalido);
    }
}

} // namespace

ControlesPorNombre::ControlesPorNombre(ui::Form1& ventana) {
    // Una sola pasada por los objetos de la ventana: buscar cada nombre por separado recorrería
    // los trescientos una vez por nombre.
    for (QObject* objeto : ventana.findChildren<QObject*>()) {
        // The first object found with a name keeps it; later duplicates and unnamed objects are
        // left out.
        if (!objeto->objectName().isEmpty() && !porNombre.contains(objeto->objectName())) {
            porNombre.insert(objeto->objectName(), objeto);
        }
    }
    // Cell names count from 0, Label1_0 to Label1_99, so the index is used as it is.
    for (int k = 0; k < 100; ++k) {
        Label1[k] = Buscar<Celda>(porNombre, QStringLiteral("Label1_%1").arg(k));
        Label2[k] = Buscar<Celda>(porNombre, QStringLiteral("Label2_%1").arg(k));
    }
    lblEstado = Buscar<QLabel>(porNombre, QStringLiteral("lblEstado"));
    lblMensajes = Buscar<QLabel>(porNombre, QStringLiteral("lblMensajes"));
    for (int i = 0; i < 5; ++i) {
        // Option names count from 1: Option[0] holds "Option1".
        Option[i] = Buscar<QRadioButton>(porNombre, QStringLiteral("Option%1").arg(i + 1));
    }
    Check1 = Buscar<QCheckBox>(porNombre, QStringLiteral("Check1"));
    Check2 = Buscar<QCheckBox>(porNombre, QStringLiteral("Check2"));
    chkDificultad = Buscar<QCheckBox>(porNombre, QStringLiteral("chkDificultad"));
    Text1 = Buscar<QLineEdit>(porNombre, QStringLiteral("Text1"));
    Command1 = Buscar<QPushButton>(porNombre, QStringLiteral("Command1"));
    Timer1 = Buscar<QTimer>(porNombre, QStringLiteral("Timer1"));
    Timer2 = Buscar<QTimer>(porNombre, QStringLiteral("Timer2"));
    mnuCheats = Buscar<QAction>(porNombre, QStringLiteral("mnuCheats"));
    cursor = Buscar<QWidget>(porNombre, QStringLiteral("cursorTeclado"));
}

// Finds a cell by pointer identity: 0 for Label1, 1 for Label2. On -1 celda is left untouched, so
// callers set it beforehand.
int ControlesPorNombre::RejillaDe(const QObject* objeto, int& celda) const {
    for (int rejilla = 0; rejilla < 2; ++rejilla) {
        const auto& celdas = rejilla == 0 ? Label1 : Label2;
        for (int k = 0; k < 100; ++k) {
            if (celdas[k] == objeto) {
                celda = k;
                return rejilla;
            }
        }
    }
    return -1;
}

// Dereferences its controls without checking them, so all but the cursor must have been found by
// name.
void ReglasDeLaVista(const ControlesPorNombre& c, const VistaJuego& v,
                     std::vector<std::string>& rotas) {
    bool textos = true;
    bool fondos = true;
    for (int k = 0; k < 100; ++k) {
        // Pairs of pointers let one body serve both grids without copying them. One flag per rule
        // means that many wrong cells still add a single message.
        for (const auto& [celdas, vista] :
             {std::pair{&c.Label1, &v.Label1}, std::pair{&c.Label2, &v.Label2}}) {
            const Celda& celda = *(*celdas)[k];
            textos = textos && celda.text() == QString::fromStdString((*vista)[k].Texto);
            fondos = fondos && celda.Fondo() == (*vista)[k].Fondo;
        }
    }
    Anotar(rotas, textos, "cada celda muestra el texto de la vista");
    Anotar(rotas, fondos, "cada celda muestra el color de la vista");
    Anotar(rotas,
           c.lblEstado->text() == QString::fromStdString(v.lblEstado) &&
               c.lblMensajes->text() == QString::fromStdString(v.lblMensajes),
           "las líneas de estado y de mensajes muestran las de la vista");
    bool opciones = true;
    for (int i = 0; i < 5; ++i) {
        // OpcionElegida counts from 1: with 3, Option[2] must be checked and the other four
        // unchecked.
        opciones = opciones && c.Option[i]->isEnabled() == v.OpcionHabilitada[i] &&
                   c.Option[i]->isChecked() == (v.OpcionElegida == i + 1);
    }
    Anotar(rotas, opciones, "las opciones habilitadas y la elegida son las de la vista");
    Anotar(rotas,
           c.Check1->isEnabled() == v.Check1Habilitado &&
               c.Check2->isEnabled() == v.Check2Habilitado && c.chkDificultad->isEnabled(),
           "las casillas habilitadas son las de la vista");
    Anotar(rotas, c.Timer1->isActive() == v.Timer1Activo && c.Timer2->isActive() == v.Timer2Activo,
           "los temporizadores laten como dice la vista");
    // isVisibleTo asks whether the control would show if its window did, so the comparison also
    // works while the window itself is hidden.
    Anotar(rotas,
           c.mnuCheats->isVisible() == v.mnuCheatsVisible &&
               c.Text1->isVisibleTo(c.Text1->window()) == v.Text1Visible &&
               c.Command1->isVisibleTo(c.Command1->window()) == v.Command1Visible,
           "el menú y la caja de los trucos se ven como dice la vista");
}

// Picks its nodes in one of three ways: the whole tree, both grids directly when no cells are
// listed, or just the listed cells. The checks that follow are shared.
void ReglasDelLector(ui::Form1& ventana, const ControlesPorNombre& c, const QueLeer& que,
                     std::vector<std::string>& rotas) {
    const bool todasLasCeldas = que.arbolEntero || que.celdas.empty();
    std::vector<QAccessibleInterface*> nodos;
    if (que.arbolEntero) {
        int cuantos = 0;
        bool invalido = false;
        Recorrer(QAccessible::queryAccessibleInterface(&ventana), 0, cuantos, nodos, invalido);
        Anotar(rotas, !invalido, "cada nodo del lector es de un control vivo");
    } else if (todasLasCeldas) {
        for (const auto* celdas : {&c.Label1, &c.Label2}) {
            for (Celda* celda : *celdas) {
                nodos.push_back(QAccessible::queryAccessibleInterface(celda));
            }
        }
    } else {
        // Values below 100 are in Label1 and the rest in Label2: 137 is Label2[37].
        for (int k : que.celdas) {
            nodos.push_back(
                QAccessible::queryAccessibleInterface((k < 100 ? c.Label1 : c.Label2)[k % 100]));
        }
    }
    // Dónde está cada celda en la pantalla.
    QHash<QRect, int> lugares;
    for (int rejilla = 0; rejilla < 2; ++rejilla) {
        for (int k = 0; k < 100; ++k) {
            const Celda* celda = (rejilla == 0 ? c.Label1 : c.Label2)[k];
            // Key and value allow a lookup by screen rectangle for nodes whose object is not the
            // cell itself. Cell 37 of the second grid is stored as 137, and the division and
            // remainder by 100 undo it.
            lugares.insert(QRect(celda->mapToGlobal(QPoint(0, 0)), celda->size()),
                           100 * rejilla + k);
        }
    }

    std::array<std::array<int, 100>, 2> vistos{};
    bool comoSeVe = true;
    // Las lecturas de las celdas de la computadora vacías, también las guardadas de antes.
    std::set<std::array<QString, 4>> propias;
    // Binds to the caller's set if there is one; otherwise the readings last for this call alone.
    std::set<std::array<QString, 4>>& vacias = que.vacias ? *que.vacias : propias;
    // A full reading rebuilds the set from scratch. A partial one keeps it, so the few cells read
    // now are compared with those read earlier.
    if (todasLasCeldas) {
        vacias.clear();
    }
    for (QAccessibleInterface* nodo : nodos) {
        if (!nodo || !nodo->isValid()) {
            continue;
        }
        int celda = 0;
        int rejilla = c.RejillaDe(nodo->object(), celda);
        if (rejilla < 0) {
            const auto lugar = lugares.constFind(nodo->rect());
            // A node with children is dropped even if its rectangle matches, since a container can
            // cover the same area as the cell inside it.
            if (lugar == lugares.cend() || nodo->childCount() > 0) {
                continue;
            }
            rejilla = *lugar / 100;
            celda = *lugar % 100;
        }
        ++vistos[rejilla][celda];
        const QString muestra = (rejilla == 0 ? c.Label1 : c.Label2)[celda]->text();
        const Lectura l = Leer(*nodo);
        // El valor o el texto, el que el lector tenga, es lo que la celda muestra.
        comoSeVe = comoSeVe && (l.valor == muestra || l.texto == muestra) &&
                   (!nodo->textInterface() || l.texto == muestra);
        // With the coordinates removed, equal readings collapse into one entry, so a second entry
        // means that some blank cell of this grid reads differently from the others.
        if (rejilla == 0 && muestra.isEmpty()) {
            vacias.insert({SinCoordenadas(l.nombre), SinCoordenadas(l.descripcion),
                           SinCoordenadas(l.valor), SinCoordenadas(l.texto)});
        }
    }
    bool todas = true;
    for (const auto& rejilla : vistos) {
        for (int veces : rejilla) {
            todas = todas && veces >= 1;
        }
    }
    // A partial reading visits just the listed cells, so coverage is demanded of full readings
    // alone.
    Anotar(rotas, todas || !todasLasCeldas, "el lector llega a cada celda de las dos rejillas");
    Anotar(rotas, comoSeVe, "el lector lee en cada celda lo que muestra");
    // Zero is valid too: it happens when no blank cell has been read.
    Anotar(rotas, vacias.size() <= 1,
           "el lector lee igual toda celda de la computadora que no muestra nada: ningún barco "
           "escondido");
}

void ReglasDelCursor(const ControlesPorNombre& c, std::vector<std::string>& rotas) {
    // The cursor control may be missing, and a hidden one has nothing to check.
    if (!c.cursor || !c.cursor->isVisible()) {
        return;
    }
    const QWidget* foco = QApplication::focusWidget();
    int celda = 0;
    const bool enCelda = foco && c.RejillaDe(foco, celda) >= 0;
    Anotar(rotas, enCelda, "el cursor del teclado se ve solo con el foco en una celda");
    if (enCelda) {
        // geometry is relative to the parent, so this comparison relies on cell and frame sharing
        // one. A cell from x 10 to 29 inside a frame from 8 to 31 passes: both centres round to
        // 19.
        const QRect marco = c.cursor->geometry();
        Anotar(rotas,
               marco.contains(foco->geometry()) && marco.center() == foco->geometry().center(),
               "el cursor del teclado rodea la celda que tiene el foco");
    }
}

void ReglasDeLasCajas(ui::Form1& ventana, const std::vector<QPointer<QWidget>>& abiertas,
                      std::vector<std::string>& rotas) {
    std::vector<QWidget*> modales;
    for (QWidget* hija : ventana.findChildren<QWidget*>()) {
        if (hija->isWindow() && hija->isVisible() && hija->isModal()) {
            modales.push_back(hija);
        }
    }
    // A QPointer turns null when its box is destroyed, so dead and hidden boxes are not counted.
    std::size_t aLaVista = 0;
    for (const QPointer<QWidget>& caja : abiertas) {
        aLaVista += caja && caja->isVisible() ? 1 : 0;
    }
    Anotar(rotas, modales.size() == aLaVista,
           "no queda a la vista ninguna caja modal fuera de las que esperan respuesta");
    QWidget* arriba = QApplication::activeModalWidget();
    if (!arriba || !arriba->isVisible()) {
        return;
    }
    // Una caja ya respondida sigue en la lista hasta que su bucle vuelva.
    QWidget* ultima = nullptr;
    // Relies on the list being in opening order: the last visible entry wins.
    for (const QPointer<QWidget>& caja : abiertas) {
        ultima = caja && caja->isVisible() ? caja.data() : ultima;
    }
    Anotar(rotas, ultima == arriba, "la caja modal activa es la última que se abrió");
    if (QGuiApplication::focusWindow() == nullptr) {
        return; // el teclado está en otro programa
    }
    const QWidget* activa = QApplication::activeWindow();
    Anotar(rotas, activa == arriba, "la caja modal de arriba tiene el teclado");
    // Any modal box other than the top one must not be the active window.
    for (QWidget* caja : modales) {
        Anotar(rotas, caja == arriba || caja != activa, "una sola caja modal está activa");
    }
}

} // namespace zefrona::robustez::ventana
