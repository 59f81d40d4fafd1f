#pragma once

#include <QGuiApplication>
#include <QString>
#include <QtGlobal>
#include <cstdio>

namespace zefrona::prueba {

namespace detalle {

inline QtMessageHandler oyenteAnterior = nullptr;

inline void OirMenosLosAvisosSinPantalla(QtMsgType tipo, const QMessageLogContext& donde,
                                         const QString& texto) {
    if (tipo == QtWarningMsg && QGuiApplication::platformName() == QLatin1String("offscreen") &&
        (texto == QLatin1String("This plugin does not support raise()") ||
         texto == QLatin1String("This plugin does not support propagateSizeHints()") ||
         texto == QLatin1String("This plugin does not support grabbing the keyboard"))) {
        return;
    }
    if (oyenteAnterior) {
        oyenteAnterior(tipo, donde, texto);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, donde, texto)));
    }
}

} // namespace detalle

// Sin pantalla (QT_QPA_PLATFORM=offscreen) Qt avisa cada vez que se le pide traer una ventana al
// frente, pasar sus medidas fijas al sistema de ventanas o quedarse con el teclado para un menú
// (Qt 6.8): no hay sistema de ventanas que lo haga. Esos avisos no dicen nada de la prueba y
// tapan los que sí; se callan esos tres, solo sin pantalla, y todo lo demás sigue a quien lo
// escuchaba. En las pruebas de QTest se llama desde initTestCase: QTest pone su propio oyente
// recién al empezar a correr las pruebas.
inline void CallarAvisosSinPantalla() {
    const QtMessageHandler previo = qInstallMessageHandler(detalle::OirMenosLosAvisosSinPantalla);
    if (previo != detalle::OirMenosLosAvisosSinPantalla) {
        detalle::oyenteAnterior = previo;
    }
}

} // namespace zefrona::prueba
