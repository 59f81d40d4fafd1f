// Las pruebas de la corrida de la ventana corren con una aplicación de Qt, sin pantalla.
#include "Aplicacion.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    zefrona::robustez::ventana::ElegirPantallaSinVentanas();
    QApplication aplicacion(argc, argv);
    zefrona::robustez::ventana::PrepararAplicacion(aplicacion);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
