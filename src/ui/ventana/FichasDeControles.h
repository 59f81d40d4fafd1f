#pragma once

#include "Geometria.h"

#include <QColor>
#include <QString>
#include <vector>

class QWidget;

namespace zefrona::ui::ventana {

struct ControlesForm1;

// Dónde queda en ControlesForm1 el control recién creado de una ficha.
using Destino = void (*)(ControlesForm1&, QWidget&);

// Las clases de control de la ventana, fuera de las rejillas.
enum class Clase { Rotulo, RotuloPulsable, Casilla, Opcion, Boton, Texto, Dibujo, Imagen };

// Un color del diseño: el que Qt da por defecto al control, el de texto resaltado del sistema o
// uno fijo.
struct Tinta {
    enum class Origen { PorDefecto, TextoResaltado, Fija };
    Origen origen = Origen::PorDefecto;
    QRgb rgb = 0;
};

// Una letra del diseño; sin familia, la del resto de la ventana.
struct Letra {
    const char* familia = nullptr;
    qreal puntos = 0;
    bool cursiva = false;
};

// Un control tal como se crea: su campo en ControlesForm1, nombre, clase, texto, caja en twips,
// colores, letra, si se ve, si empieza marcado o elegido y si su texto va centrado.
struct FichaDeControl {
    Destino destino;
    const char* nombre;
    Clase clase;
    QString texto;
    Caja caja;
    Tinta fondo;
    Tinta tinta;
    Letra letra;
    bool visible = true;
    bool marcado = false;
    bool centrado = false;
};

// Todos los controles de la ventana salvo las rejillas, las cifras y las líneas, en el orden en
// que se crean.
const std::vector<FichaDeControl>& FichasDeControles();

} // namespace zefrona::ui::ventana
