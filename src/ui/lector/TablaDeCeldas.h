#pragma once

#include "game/Celdas.h"
#include "palabras/DescripcionCelda.h"

#include <QHash>
#include <QWidget>
#include <array>

class QLabel;

namespace zefrona::ui::lector {

// Una rejilla tal como la ven los lectores de pantalla: una tabla de 10 × 10 cuyas celdas son
// los rótulos de la rejilla de la ventana, con las cifras de la ventana como cabeceras de sus filas
// y columnas. Es un control sin nada que ver, debajo de las celdas y del tamaño de la rejilla, que
// no recibe el ratón ni el foco; las celdas siguen siendo hijas del área cliente, y solo el árbol
// accesible las pone dentro de la tabla.
class TablaDeCeldas final : public QWidget {
    Q_OBJECT

public:
    using CeldasDeRejilla = std::array<QLabel*, CeldasPorRejilla>;
    using Cifras = std::array<QLabel*, LadoRejilla>;

    TablaDeCeldas(Flota bando, const CeldasDeRejilla& celdas, const Cifras& columnas,
                  const Cifras& filas, QWidget& cliente);

    // La tabla de la celda, si la celda es de alguna.
    static TablaDeCeldas* De(const QWidget& celda);

    Flota Lado() const { return bando_; }
    const CeldasDeRejilla& Celdas() const { return celdas_; }
    int IndiceDe(const QWidget& celda) const; // -1 si no es de esta tabla
    QLabel* CabeceraDeColumna(int columna) const { return columnas_[columna]; }
    QLabel* CabeceraDeFila(int fila) const { return filas_[fila]; }

private:
    Flota bando_;
    CeldasDeRejilla celdas_;
    Cifras columnas_;
    Cifras filas_;
    QHash<const QWidget*, int> indices_;
};

} // namespace zefrona::ui::lector
