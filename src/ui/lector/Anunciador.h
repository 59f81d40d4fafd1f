#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace zefrona::ui::lector {

// Un aviso para el lector de pantalla, sin nada que ver en la ventana. Lo que se le pide decir
// sale cuando el programa vuelve a esperar eventos, en el orden en que se pidió. Si antes se
// abre una caja de mensajes, la caja se lo lleva (TomarPendiente) y lo dice antes que su título:
// un lector lee una ventana nueva antes que un aviso que le llegó a la vez, y lo que cambió en
// la ventana pasó antes de que la caja se abriera.
//
// Con Qt 6.8 o más cada frase es un anuncio de Qt. Antes no lo había: los lectores dicen un
// aviso cada vez que aparece, y los cambios de nombre de los rótulos no los dicen (y Qt los manda
// mal), así que cada frase vuelve a mostrar el aviso con ella como texto.
//
// El texto del aviso es el de un rótulo que lleva dentro, y el aviso no tiene nombre: un lector
// dice el papel del aviso, su nombre y sus rótulos, y en la línea braille muestra solo los
// rótulos. Con la frase como nombre la línea quedaba en blanco, y con la frase en los dos lados
// se oía dos veces. En los dos casos el rótulo dice la última frase pedida.
class Anunciador final : public QWidget {
    Q_OBJECT

public:
    explicit Anunciador(QWidget& padre);

    void Decir(const QString& frase);

    // Lo que falta decir, unido en una frase, para quien lo diga en su lugar; el aviso ya no lo
    // dice.
    QString TomarPendiente();

    // La última frase pedida, la del rótulo.
    QString Texto() const;

private:
    void Anunciar();

    QLabel* texto_;
    QStringList pendientes_;
};

} // namespace zefrona::ui::lector
