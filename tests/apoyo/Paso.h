#pragma once

#include <QtTest>

// Un paso escrito en una función aparte: QVERIFY y QCOMPARE adentro solo cortan esa función, así
// que tras ella la prueba se detiene si el paso falló.
#define ZEFRONA_PASO(llamada)                                                                      \
    do {                                                                                           \
        llamada;                                                                                   \
        if (QTest::currentTestFailed()) {                                                          \
            return;                                                                                \
        }                                                                                          \
    } while (false)
