#pragma once

#include "Lanzador.h"
#include "PruebaArchivo.h"
#include "game/CajaMensajes.h"
#include "ui/acerca/registro/Registro.h"

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

class QFrame;
class QLabel;
class QPushButton;

namespace zefrona::ui {

// El cuadro "Acerca del autor": título, versión fija, agradecimiento, un botón OK y otro que
// arranca el programa de información del sistema. No es modal: el juego sigue mientras está
// abierto, y la ventana principal puede pasar delante de él. No tiene botón propio en la barra de
// tareas (en X11: en Wayland no hay cómo pedirlo).
class frmAbout : public QDialog {
    Q_OBJECT

public:
    // Lo que el cuadro usa del sistema; lo que falte se llena con lo de verdad.
    struct Piezas {
        std::unique_ptr<registro::Registro> registro;
        std::unique_ptr<Lanzador> lanzador;
        std::unique_ptr<PruebaArchivo> archivos;
        std::unique_ptr<CajaMensajes> cajas;
    };

    explicit frmAbout(QWidget* ventanaPrincipal, Piezas piezas = {});
    ~frmAbout() override;

    // El menú "Acerca del Autor" (F12): abre el cuadro sin modalidad o, si ya está abierto, lo
    // trae al frente. Devuelve el cuadro que queda a la vista.
    static frmAbout* Mostrar(QWidget* ventanaPrincipal);

    // "System Info...": arranca el programa de información o avisa que no lo hay.
    void StartSysInfo();

    // Lee un valor del registro con el registro del cuadro.
    bool GetKeyValue(std::uint32_t KeyRoot, const std::string& KeyName,
                     const std::string& SubKeyRef, std::string& KeyVal);

private:
    void CrearControles();
    // El cuadro abierto, delante de las otras ventanas y con el teclado.
    void AlFrente();
    // Al cerrarse: los cuadros cerrados antes que este ya no le hacen falta a nadie.
    void SoltarLosCerradosAntes();

    Piezas piezas_;

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblDisclaimer = nullptr;
    // Line1[1] es la línea gris y Line1[0] la blanca de abajo: juntas, un surco.
    std::array<QFrame*, 2> Line1{};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
};

} // namespace zefrona::ui
