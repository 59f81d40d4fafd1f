#pragma once

#include "game/Celdas.h"
#include "game/VistaJuego.h"
#include "palabras/CambiosALeer.h"
#include "palabras/DescripcionCelda.h"

#include <QObject>
#include <QtGlobal>
#include <array>
#include <optional>
#include <string>

class QLabel;
class QWidget;

namespace zefrona::ui::lector {

// Desde Qt 6.8 el aviso de un nombre cambiado lleva el nombre nuevo, y los lectores lo dicen si
// es el de la celda con el foco; Qt 6.4 manda en su lugar el objeto, y Orca lo descarta: ahí lo
// dice el aviso. Así lo que muestra la celda del cursor se oye una vez.
inline constexpr FocoCambiado ComoSeOyeElFoco = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
                                                    ? FocoCambiado::LoDiceSuNombre
                                                    : FocoCambiado::LoDiceElAviso;

class Anunciador;
class TablaDeCeldas;

// Lo que el lector usa de la ventana, con los nombres del diseño: los rótulos de las dos
// rejillas, las cuarenta cifras que las encabezan y las dos imágenes, que sin nombre no dicen
// nada. Las celdas de la ventana avisan de un clic con la señal pulsado().
struct ControlesParaLeer {
    std::array<QLabel*, CeldasPorRejilla> Label1{}; // la rejilla de la computadora
    std::array<QLabel*, CeldasPorRejilla> Label2{}; // la del jugador
    // Las cifras: las columnas de la computadora y las del jugador, después sus filas.
    std::array<QLabel*, 4 * LadoRejilla> Label3{};
    QLabel* Picture1 = nullptr;
    QLabel* Image1 = nullptr;
};

// Para los lectores de pantalla: cada rejilla es una tabla de 10 × 10 (TablaDeCeldas) cuyas
// celdas son botones. El nombre de una celda dice lo que muestra y, si el cursor llegó a ella
// con una flecha, solo la coordenada que cambió ("agua, columna 5"); si no, las dos ("agua,
// fila 2, columna 5"). Cada vez que la ventana muestra la vista, un aviso dice lo que cambió a la
// vista. Todo sale de la vista, nunca del tablero: la flota escondida de la computadora no se
// filtra. Las cajas de mensajes que se abren una tras otra se leen enteras (CajaTrasCaja).
class AccesibilidadCeldas final : public QObject {
    Q_OBJECT

public:
    // La vista es la que la ventana muestra, y vive tanto como ella.
    AccesibilidadCeldas(const ControlesParaLeer& controles, const VistaJuego& vista,
                        QWidget& ventana);

    // Llamar cada vez que la vista pasó a los controles, con la celda que tiene el foco.
    void VistaMostrada(std::optional<CeldaEnFoco> foco);

    // Llamar antes de que una flecha lleve el foco a la celda: su nombre dice lo que cambió.
    void Llega(Flota bando, int celda, Llegada llegada);

    // Llamar cuando el foco dejó la celda: a la vuelta se la nombra entera.
    void SeFue(Flota bando, int celda);

    // Llamar cuando una flecha chocó con el borde: el cursor no se movió, el aviso lo dice.
    void ContraElBorde(Flota bando, int celda, Llegada llegada);

private:
    struct Llegado {
        Flota bando;
        int celda;
        Llegada llegada;
    };

    void Nombrar(Flota bando);
    void Nombrar(Flota bando, int celda, const std::string& loQueSeVe);

    const VistaJuego& vista_;
    // La vista tal como se mostró la última vez: el cursor nombra celdas con ella, también
    // mientras la ventana se destruye y la partida ya no está.
    VistaJuego mostrada_;
    Anunciador* anunciador_;
    std::array<TablaDeCeldas*, 2> tablas_{};
    std::optional<Llegado> llegado_; // la celda a la que el cursor llegó con una flecha
};

} // namespace zefrona::ui::lector
