#include "Corrida.h"

#include "Apuntar.h"
#include "BucleDeArriba.h"
#include "Invariantes.h"
#include "game/ReglaColocacion.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace zefrona::robustez {

namespace {

// Un manejador que abre más cajas o bombea más veces que esto por evento no termina. La peor
// búsqueda legítima, con una sola celda libre que sale 1 de cada 196 veces, pasa este número
// de intentos con probabilidad menor que e^-100.
constexpr std::uint64_t LimiteDeLlamadas = 20'000;
// Un jugador de guion que conoce la flota enemiga termina cualquier partida en unos cientos de
// eventos: cinco barcos, quince tiros y cuatro tics por turno de la computadora.
constexpr int LimiteDelSondeo = 2000;

constexpr std::array<std::string_view, 4> CodigosMalos{"", "So calm", "so calm ", "so  calm"};

// Pone el barco elegido donde entre, probando celdas en orden. Responde falso si no entra en
// ninguna parte (la flota puesta hasta ahora no le deja lugar).
bool PonerOtroBarco(Partida& partida, CasillasDelModelo& casillas) {
    const EstadoJuego& e = partida.Estado();
    const int tamano = e.TamanoBarco;
    for (int k = 0; k < CeldasPorRejilla; ++k) {
        for (const bool horizontal : {true, false}) {
            const int fila = FilaDe(k);
            const int columna = ColumnaDe(k);
            if (horizontal != casillas.horizontal && !partida.Vista().Check1Habilitado) {
                continue;
            }
            const Barco barco{tamano, fila, columna, horizontal};
            if (JuzgarBarco(e.TableroJugador, Flota::Jugador, barco) == Juicio::Aceptado) {
                casillas.horizontal = horizontal;
                partida.ClickCeldaJugador(k);
                return true;
            }
        }
    }
    return false;
}

} // namespace

std::string Describir(const std::optional<Falla>& falla) {
    if (!falla) {
        return "ninguna";
    }
    return "\"" + falla->regla + "\" tras " + std::to_string(falla->consumidos) + " eventos";
}

Cuentas& Cuentas::operator+=(const Cuentas& otras) {
    eventos += otras.eventos;
    anidados += otras.anidados;
    partidas += otras.partidas;
    ganadas += otras.ganadas;
    ganadasPorLaMaquina += otras.ganadasPorLaMaquina;
    pasadasDe65 += otras.pasadasDe65;
    sondeos += otras.sondeos;
    return *this;
}

Corrida::Corrida(std::uint64_t semillaJuego)
    : azar_(semillaJuego), caja_(*this), bomba_(*this),
      partida_(Puertos{azar_, caja_, bomba_, casillas_}, std::string(Codigo)) {
    partida_.CargarVentana(0);
    cuentas_.partidas = 1;
}

std::optional<Falla> Corrida::Repetir(const Secuencia& secuencia) {
    cola_.Agregar(secuencia);
    return Correr(secuencia.size(), nullptr);
}

std::optional<Falla> Corrida::Explorar(std::size_t eventosDeArriba, const Reponer& reponer) {
    return Correr(eventosDeArriba, &reponer);
}

std::optional<Falla> Corrida::Correr(std::size_t eventosDeArriba, const Reponer* reponer) {
    std::function<Secuencia()> pedir;
    if (reponer != nullptr) {
        pedir = [&] { return (*reponer)(partida_, casillas_); };
    }
    try {
        BucleDeArriba(
            cola_, eventosDeArriba, falla_, pedir, [this] { return Salio(); },
            [this](const Evento& evento) {
                ++cuentas_.eventos;
                llamadasDelEvento_ = 0;
                Entregar(evento);
                if (!falla_) {
                    ComprobarEnReposo();
                }
            });
        if (!falla_) {
            Sondear();
        }
    } catch (const Cortar&) {
        // La falla ya quedó anotada; la partida a medio correr se abandona.
    }
    return falla_;
}

void Corrida::AlAbrirCaja() {
    ContarLlamada();
    if (!enSondeo_) { // los sondeos cierran cada caja en cuanto se abre
        EntregarAnidados(false);
    }
}

void Corrida::AlBombear(bool soloTemporizadores) {
    ContarLlamada();
    if (!enSondeo_) {
        EntregarAnidados(soloTemporizadores);
    }
}

void Corrida::ContarLlamada() {
    if (++llamadasDelEvento_ > LimiteDeLlamadas) {
        Fallar("un manejador no termina: abre cajas o bombea sin fin");
        throw Cortar{};
    }
}

void Corrida::EntregarAnidados(bool soloTemporizadores) {
    while (!falla_ && !cola_.Vacia()) {
        const Evento siguiente = cola_.Primero();
        if (siguiente.tipo == Tipo::Sondeo || siguiente.nivel < profundidad_ ||
            (soloTemporizadores && !EsTemporizador(siguiente.tipo))) {
            return; // llegará más tarde, a su nivel
        }
        cola_.Sacar();
        ++cuentas_.anidados;
        Entregar(siguiente);
        if (!falla_) {
            ComprobarAnidado();
        }
    }
}

void Corrida::Entregar(const Evento& evento) {
    ++profundidad_;
    const VistaJuego& v = partida_.Vista();
    switch (evento.tipo) {
    case Tipo::ClicJugador:
        partida_.ClickCeldaJugador(evento.dato);
        break;
    case Tipo::ClicMaquina:
        partida_.ClickCeldaMaquina(evento.dato);
        break;
    case Tipo::ClicOpcion:
        // Un botón deshabilitado no recibe clics.
        if (evento.dato >= 1 && evento.dato <= BarcosPorFlota &&
            v.OpcionHabilitada[evento.dato - 1]) {
            partida_.ClickOpcion(evento.dato);
        }
        break;
    case Tipo::TildarCheck1:
        casillas_.horizontal = v.Check1Habilitado ? !casillas_.horizontal : casillas_.horizontal;
        break;
    case Tipo::TildarCheck2:
        casillas_.verTamano = v.Check2Habilitado ? !casillas_.verTamano : casillas_.verTamano;
        break;
    case Tipo::TildarDificultad:
        casillas_.dificultadAlta = !casillas_.dificultadAlta;
        break;
    case Tipo::NuevaPartida:
        cuentas_.partidas += Salio() ? 0 : 1;
        partida_.NuevaPartida();
        break;
    case Tipo::ClicMisBarcos:
        partida_.ClickMisBarcos();
        break;
    case Tipo::ElegirTrucos:
        if (v.mnuCheatsVisible) {
            partida_.ElegirTrucos();
        }
        break;
    case Tipo::EnterBueno:
    case Tipo::EnterMalo:
        if (v.Command1Visible) {
            const auto indice = static_cast<std::size_t>(evento.dato) % CodigosMalos.size();
            partida_.ClickEnter(evento.tipo == Tipo::EnterBueno ? Codigo : CodigosMalos[indice]);
        }
        break;
    case Tipo::Ayuda:
        MostrarCajas(6);
        break;
    case Tipo::Historia:
        MostrarCajas(8);
        break;
    case Tipo::AcercaDe:
        MostrarCajas(1);
        break;
    case Tipo::Tic1:
        Tic(0);
        break;
    case Tipo::Tic2:
        Tic(1);
        break;
    case Tipo::Salir:
        partida_.Salir();
        if (!alSalir_) {
            alSalir_ = FotoActual();
        }
        break;
    case Tipo::Sondeo:
        if (profundidad_ == 1) {
            Sondear();
        }
        break;
    }
    --profundidad_;
}

void Corrida::Tic(int cual) {
    const VistaJuego& v = partida_.Vista();
    // Un temporizador parado no da tics.
    if (!(cual == 0 ? v.Timer1Activo : v.Timer2Activo)) {
        return;
    }
    const auto tic = cual == 0 ? &Partida::TickTimer1 : &Partida::TickTimer2;
    if (ticsEnCurso_[cual] > 0) {
        // Un tic que vence mientras el anterior sigue en marcha no debe empezar.
        const Foto antes = FotoActual();
        (partida_.*tic)();
        if (!IgualA(antes)) {
            Fallar(cual == 0 ? "un tic de Timer1 empezó dentro de otro"
                             : "un tic de Timer2 empezó dentro de otro");
        }
        return;
    }
    ++ticsEnCurso_[cual];
    (partida_.*tic)();
    --ticsEnCurso_[cual];
}

void Corrida::MostrarCajas(int cuantas) {
    for (int i = 0; i < cuantas && !falla_; ++i) {
        AlAbrirCaja();
    }
}

void Corrida::ComprobarAnidado() {
    if (alSalir_) {
        if (!IgualA(*alSalir_)) {
            Fallar("tras salir ningún manejador cambia nada");
        }
        return;
    }
    const auto rotas = prueba::InvariantesEnTodoMomento(partida_);
    if (!rotas.empty()) {
        Fallar(rotas.front());
        return;
    }
    // La partida descarta un tic que llega con otro del mismo temporizador en marcha: para eso
    // tiene que saber, igual que el modelo, cuál está en marcha.
    if (partida_.EnTickTimer1() != (ticsEnCurso_[0] > 0) ||
        partida_.EnTickTimer2() != (ticsEnCurso_[1] > 0)) {
        Fallar("la partida sabe qué tic está en marcha");
    }
}

void Corrida::ComprobarEnReposo() {
    if (alSalir_) {
        ComprobarAnidado();
        return;
    }
    const auto rotas = prueba::InvariantesRotas(partida_);
    if (!rotas.empty()) {
        Fallar(rotas.front());
        return;
    }
    const EstadoJuego& e = partida_.Estado();
    if (e.JuegoTerminado && !ganada_) {
        ++cuentas_.ganadas;
        cuentas_.ganadasPorLaMaquina += e.AciertosMaquina == CeldasDeFlota ? 1 : 0;
    }
    ganada_ = e.JuegoTerminado;
    const bool pasada = e.TirosMaquina > 65;
    cuentas_.pasadasDe65 += pasada && !pasadaDe65_ ? 1 : 0;
    pasadaDe65_ = pasada;
}

void Corrida::Sondear() {
    if (Salio() || enSondeo_) {
        return;
    }
    ++cuentas_.sondeos;
    enSondeo_ = true;
    llamadasDelEvento_ = 0;
    // Los sondeos juegan sobre copias; el azar y las casillas quedan como estaban.
    const auto azar = azar_;
    const auto casillas = casillas_;
    SondearPartidaNueva();
    if (!falla_) {
        SondearHastaElFinal();
    }
    azar_ = azar;
    casillas_ = casillas;
    enSondeo_ = false;
}

void Corrida::SondearPartidaNueva() {
    Partida copia = partida_;
    copia.NuevaPartida();

    EstadoJuego estado = EstadoAlCrear();
    AlCargarVentana(estado);
    estado.UltimaFila = partida_.Estado().UltimaFila;
    estado.UltimaColumna = partida_.Estado().UltimaColumna;
    if (!(copia.Estado() == estado)) {
        Fallar("una partida nueva deja el registro como recién empezado");
        return;
    }
    VistaJuego vista;
    for (auto* rejilla : {&vista.Label1, &vista.Label2}) {
        for (auto& celda : *rejilla) {
            celda = VistaCelda{"", Fondo::Menu};
        }
    }
    vista.Timer1Activo = true;
    vista.Timer1Arranques = partida_.Vista().Timer1Arranques + 1;
    // Los trucos no se esconden con una partida nueva.
    vista.mnuCheatsVisible = partida_.Vista().mnuCheatsVisible;
    vista.Text1Visible = partida_.Vista().Text1Visible;
    vista.Command1Visible = partida_.Vista().Command1Visible;
    if (!(copia.Vista() == vista)) {
        Fallar("una partida nueva abre la colocación con las rejillas vacías");
    }
}

void Corrida::SondearHastaElFinal() {
    Partida copia = partida_;
    bool empezoOtra = false;
    for (int paso = 0; paso < LimiteDelSondeo; ++paso) {
        const EstadoJuego& e = copia.Estado();
        const VistaJuego& v = copia.Vista();
        if (v.Timer2Activo) {
            copia.TickTimer2();
        } else if (e.BarcosPuestos < BarcosPorFlota) {
            // Una flota a medio poner puede no dejar lugar para el barco que falta: el jugador
            // empieza otra partida, y en una rejilla vacía los cinco entran.
            if (!PonerOtroBarco(copia, casillas_)) {
                if (empezoOtra) {
                    Fallar("en una partida nueva la flota del jugador entra");
                    return;
                }
                empezoOtra = true;
                copia.NuevaPartida();
            }
        } else if (v.Timer1Activo) {
            copia.TickTimer1();
        } else if (e.JuegoTerminado) {
            const auto rotas = prueba::InvariantesRotas(copia);
            if (!rotas.empty()) {
                Fallar("al final de la partida: " + rotas.front());
            }
            return;
        } else if (e.TurnoJugador == TurnoDelJugador) {
            copia.ClickCeldaMaquina(CeldaConBarco(e, 0));
        } else {
            Fallar("la partida se traba: nadie tiene el turno");
            return;
        }
    }
    Fallar("un jugador de guion termina la partida");
}

void Corrida::Fallar(std::string regla) {
    if (!falla_) {
        falla_ = Falla{std::move(regla), cola_.Consumidos()};
    }
}

bool Corrida::IgualA(const Foto& foto) const {
    return partida_.Estado() == foto.estado && partida_.Vista() == foto.vista;
}

} // namespace zefrona::robustez
