#pragma once

#include <QWidget>

namespace zefrona::ui::ventana {

// Un aviso para el lector de pantalla, sin nada que ver en la ventana. Los lectores dicen un
// aviso cada vez que aparece; los cambios de nombre de los rótulos no los dicen (y Qt los manda
// mal), así que cada frase nueva vuelve a mostrar el aviso con ella como nombre.
class Anunciador final : public QWidget {
    Q_OBJECT

public:
    explicit Anunciador(QWidget& padre);

    void Decir(const QString& frase);
};

} // namespace zefrona::ui::ventana
