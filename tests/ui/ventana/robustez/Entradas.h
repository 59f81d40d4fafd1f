#pragma once

// Cómo llega cada evento a Qt: el ratón y el teclado por la ventana del sistema, como los manda
// el escritorio (Qt decide qué control los recibe, qué bloquea una caja modal y qué cierra un
// menú abierto), y las tablas que traducen el dato de un evento.
#include <QPoint>
#include <QString>
#include <Qt>
#include <array>
#include <vector>

class QPalette;
class QWidget;
class QWindow;

namespace zefrona::robustez::ventana {

// Un lugar donde hacer clic: un control, un elemento de un menú o una ventana entera.
struct Blanco {
    QWidget* ventana = nullptr; // la ventana de arriba que lo contiene
    QPoint punto;               // en coordenadas de esa ventana
};

// Las ventanas del juego a la vista, siempre en el mismo orden: la del juego y después las que
// cuelgan de ella (el cuadro "Acerca", las cajas, los menús abiertos), como fueron creadas.
std::vector<QWidget*> VentanasDelJuego(QWidget& juego);

// Todos los blancos de esas ventanas, de la de arriba a la del juego: cada control a la vista
// que recibe el ratón, cada elemento visible de la barra de menús y de un menú abierto, y cada
// ventana en su centro.
std::vector<Blanco> Blancos(QWidget& juego);

// El centro de un control en coordenadas de su ventana.
Blanco BlancoDe(const QWidget& control);

// Un punto de la red de 16 × 16 que cubre la ventana: dato da columna y fila.
Blanco PuntoDeLaRed(QWidget& ventana, int dato);

enum class Boton { Izquierdo, Derecho };
void Clic(const Blanco& blanco, Boton boton = Boton::Izquierdo);
void DobleClic(const Blanco& blanco);
void Apretar(const Blanco& blanco);
void Soltar(const Blanco& blanco);
// Suelta los botones que una corrida dejó apretados: el estado del ratón de QTest es global.
void SoltarTodo(QWidget* ventana);

struct TeclaDeTabla {
    Qt::Key tecla;
    Qt::KeyboardModifiers modificadores;
};
// La tabla de teclas: flechas, Tab y Mayús+Tab, espacio, Intro y el Intro del teclado numérico,
// Escape, F1, F4, F8, F12, Alt+F4, letras y cifras. F4 ocupa una sola casilla de 32.
TeclaDeTabla TeclaDe(int dato);
bool EsF4(const TeclaDeTabla& tecla);
// La tecla a la ventana que tiene el teclado; sin ninguna (el teclado está en otro programa),
// no llega a nada.
void Pulsar(const TeclaDeTabla& tecla);
// Una tecla a una ventana dada, bajada y subida.
void PulsarEn(QWindow* ventana, const TeclaDeTabla& tecla);
// Selecciona todo y escribe el texto dato: el código de los trucos o uno que se le parece.
QString TextoDe(int dato);
void Escribir(const QString& texto);

// Adónde lleva el cursor un evento Caminar: de 0 a 199 a la celda dato % 100 de la rejilla
// dato / 100 (0 la de la computadora, 1 la del jugador); desde 200, contra uno de los ocho bordes
// (cuatro lados de cada rejilla): hasta la celda del borde en la fila o columna donde esté, y una
// flecha más contra él. Una fila o columna -1 es "la que tenga el cursor".
struct Camino {
    int rejilla = 0;
    int fila = -1;
    int columna = -1;
    Qt::Key contra = Qt::Key_unknown; // la flecha que choca con el borde, si la hay
};
Camino CaminoDe(int dato);
// Los cuatro lados, en el orden de los bordes de Camino: arriba, abajo, izquierda, derecha.
inline constexpr std::array<Qt::Key, 4> Lados{Qt::Key_Up, Qt::Key_Down, Qt::Key_Left,
                                              Qt::Key_Right};
// El lado contra el que choca una flecha: 0 a 3, o -1 si no es una flecha.
int LadoDe(Qt::Key flecha);

// Las paletas de la aplicación entre las que se cambia: la clara de siempre y temas oscuros.
const QPalette& PaletaDe(int dato);

} // namespace zefrona::robustez::ventana
