#include "AccesibilidadCeldas.h"

#include "Form1.h"
#include "game/DescripcionCelda.h"

#include <QLabel>

namespace zefrona::ui::ventana {

namespace {

void Describir(Bando bando, const RejillaVista& vista, Rejilla& rejilla) {
    const auto palabras = LoQueSeVe(bando, vista);
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        Celda& celda = *rejilla[k];
        const QString nombre = QString::fromStdString(vista[k].Texto);
        const QString descripcion =
            QString::fromStdString(DescripcionDeCelda(bando, k, palabras[k]));
        // Cada cambio avisa al lector de pantalla: solo se cambia lo que cambió.
        if (celda.accessibleName() != nombre) {
            celda.setAccessibleName(nombre);
        }
        if (celda.accessibleDescription() != descripcion) {
            celda.setAccessibleDescription(descripcion);
        }
    }
}

} // namespace

void DescribirCeldas(const VistaJuego& vista, ControlesForm1& c) {
    Describir(Bando::Maquina, vista.Label1, c.Label1);
    Describir(Bando::Jugador, vista.Label2, c.Label2);
}

void SeguirConAccesibilidad(Form1& ventana) {
    ControlesForm1& c = ventana.Controles();
    c.Picture1->setAccessibleName(QStringLiteral("Un barco de guerra en el mar"));
    c.Image1->setAccessibleName(QStringLiteral("Zefrona"));
    DescribirCeldas(ventana.Juego().Vista(), c);
    QObject::connect(&ventana, &Form1::VistaMostrada, &ventana,
                     [&ventana] { DescribirCeldas(ventana.Juego().Vista(), ventana.Controles()); });
}

} // namespace zefrona::ui::ventana
