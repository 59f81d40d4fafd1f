#pragma once

// Dobles de los puertos del juego para todas las pruebas: cajas que se anotan en vez de esperar,
// una bomba que puede correr una acción, casillas fijas y un azar con guion.
#include "CajaGrabadora.h"
#include "game/BombaEventos.h"
#include "game/Controles.h"
#include "game/FuenteAzar.h"
#include "game/GeneradorAzar.h"

#include <cstdint>
#include <deque>
#include <functional>

namespace zefrona::prueba {

class BombaGrabadora final : public BombaEventos {
public:
    void ProcesarPendientes(bool soloTemporizadores) override {
        ++llamadas;
        ultimaSoloTemporizadores = soloTemporizadores;
        if (alBombear) {
            alBombear();
        }
    }

    int llamadas = 0;
    bool ultimaSoloTemporizadores = false;
    std::function<void()> alBombear;
};

class CasillasFijas final : public Controles {
public:
    bool Horizontal() const override { return horizontal; }
    bool VerTamano() const override { return verTamano; }
    bool DificultadAlta() const override { return dificultadAlta; }

    bool horizontal = true;
    bool verTamano = false;
    bool dificultadAlta = false;
};

// Da primero los valores del guion y después los de un generador de semilla fija.
class AzarConGuion final : public FuenteAzar {
public:
    explicit AzarConGuion(std::uint64_t semilla = 1) : resto_(semilla) {}

    double Siguiente() override {
        if (guion.empty()) {
            return resto_.Siguiente();
        }
        const double valor = guion.front();
        guion.pop_front();
        return valor;
    }
    void Sembrar(double) override {}

    // Los tres valores que ponen un barco de la computadora en (fila, columna).
    void AgregarBarco(int fila, int columna, bool horizontal) {
        guion.push_back(fila / 9.0);
        guion.push_back(columna / 9.0);
        guion.push_back(horizontal ? 0.9 : 0.1);
    }
    // Los dos valores del sorteo al azar que apuntan a (fila, columna), ambas en 1..8.
    void AgregarTiroAlAzar(int fila, int columna) {
        guion.push_back((fila - 1) / 7.0);
        guion.push_back((columna - 1) / 7.0);
    }

    std::deque<double> guion;

private:
    GeneradorAzar resto_;
};

} // namespace zefrona::prueba
