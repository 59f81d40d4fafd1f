#pragma once

// Una ventana de juego con dobles en los puertos: azar con guion, cajas que se anotan en vez de
// esperar y una bomba que no corre la cola, así ningún temporizador late por su cuenta. Todo se
// hace a través de los controles, como lo haría el jugador.
#include "Dobles.h"
#include "Mesa.h"
#include "ui/comun/Fuentes.h"
#include "ui/comun/Recursos.h"
#include "ui/ventana/Form1.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace zefrona::prueba {

using ui::Form1;
using ui::ventana::Celda;
using ui::ventana::ControlesForm1;
using ui::ventana::Rejilla;

inline void PrepararAplicacion() {
    ui::CargarRecursos();
    ui::RegistrarSustitutosDeFuentes();
}

inline QStringList TextosDe(const Rejilla& rejilla) {
    QStringList textos;
    for (const Celda* celda : rejilla) {
        textos << celda->text();
    }
    return textos;
}

class Banco {
public:
    explicit Banco(std::uint64_t semilla = 7, std::string codigo = "so calm") {
        Form1::Piezas piezas;
        auto azar = std::make_unique<AzarConGuion>(semilla);
        auto cajas = std::make_unique<CajaGrabadora>();
        auto bomba = std::make_unique<BombaGrabadora>();
        this->azar = azar.get();
        this->cajas = cajas.get();
        this->bomba = bomba.get();
        piezas.azar = std::move(azar);
        piezas.cajas = std::move(cajas);
        piezas.bomba = std::move(bomba);
        piezas.reloj = [] { return 0.0; };
        piezas.terminar = [this] { ++terminadas; };
        piezas.codigoTrucos = std::move(codigo);
        ventana = std::make_unique<Form1>(std::move(piezas));
        ventana->show(); // la carga de la ventana corre al mostrarse por primera vez
    }

    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    ControlesForm1& c() { return ventana->Controles(); }
    const EstadoJuego& estado() const { return ventana->Juego().Estado(); }

    static void Clic(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    }
    void ClicJugador(int celda) { Clic(c().Label2[celda]); }
    void ClicMaquina(int celda) { Clic(c().Label1[celda]); }
    void ElegirOpcion(int numero) { Clic(c().Option[numero - 1]); }
    void PonerHorizontal(bool horizontal) {
        if (c().Check1->isChecked() != horizontal) {
            Clic(c().Check1);
        }
    }

    void PonerFlota(const std::vector<BarcoPropuesto>& barcos) {
        for (const auto& barco : barcos) {
            ElegirOpcion(barco.tamano);
            PonerHorizontal(barco.horizontal);
            ClicJugador(NumeroDeCelda(barco.fila, barco.columna));
        }
    }

    // Las dos flotas en el agua y el turno del jugador, como en el juego: el tic de Timer1 tras
    // el quinto barco pone la flota de la computadora.
    void EmpezarCombate(const std::vector<BarcoPropuesto>& flota = FlotaJugadorInterior) {
        PonerFlota(flota);
        GuionFlotaMaquina(*azar);
        ventana->TickTimer1();
    }

    void TickTimer2() { ventana->TickTimer2(); }
    void ElegirDificil() {
        if (!c().chkDificultad->isChecked()) {
            Clic(c().chkDificultad);
        }
    }

    // Los tics de Timer2 mientras late, como máximo los cuatro de un turno.
    void TurnoDeLaMaquina() {
        for (int tic = 0; tic < 4 && c().Timer2->isActive(); ++tic) {
            TickTimer2();
        }
    }

    QStringList Textos(const Rejilla& rejilla) const { return TextosDe(rejilla); }

    std::vector<std::string> TextosDeCajas() const { return cajas->Textos(); }

    AzarConGuion* azar = nullptr;
    CajaGrabadora* cajas = nullptr;
    BombaGrabadora* bomba = nullptr;
    int terminadas = 0;
    std::unique_ptr<Form1> ventana;
};

inline QString Q(std::string_view texto) {
    return QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
}

} // namespace zefrona::prueba
