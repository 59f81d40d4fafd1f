// Lo que un lector de pantalla lee de la ventana: cada celda con su texto tal cual y una
// descripción que sigue a la partida sin decir nada de la flota escondida; las casillas, las
// opciones, los menús y las cajas de mensajes con sus textos.
#include "Banco.h"
#include "Lector.h"
#include "ui/comun/CajaQt.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <functional>

using namespace zefrona;
using namespace zefrona::prueba;

namespace {

// Otra flota de la computadora, lejos de la de GuionFlotaMaquina:
//   5 acostado (9,5)..(9,9), 4 parado (0,9)..(3,9), 3 acostado (5,0)..(5,2),
//   2 acostado (0,0)..(0,1), 1 en (3,4).
void OtraFlotaMaquina(AzarConGuion& azar) {
    azar.AgregarBarco(9, 5, true);
    azar.AgregarBarco(0, 9, false);
    azar.AgregarBarco(5, 0, true);
    azar.AgregarBarco(0, 0, true);
    azar.AgregarBarco(3, 4, true);
}

// Todos los textos del árbol accesible de la ventana, en orden.
void Recorrer(QAccessibleInterface* interfaz, QStringList& textos) {
    if (!interfaz) {
        return;
    }
    for (auto que :
         {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
        textos << interfaz->text(que);
    }
    if (QAccessibleTextInterface* texto = interfaz->textInterface()) {
        textos << texto->text(0, texto->characterCount());
    }
    for (int i = 0; i < interfaz->childCount(); ++i) {
        Recorrer(interfaz->child(i), textos);
    }
}

QStringList TodoLoQueSeLee(Form1& ventana) {
    QStringList textos;
    Recorrer(Interfaz(&ventana), textos);
    return textos;
}

void Revelar(Banco& banco) {
    banco.Clic(banco.c().Label4);
    banco.c().menus.mnuCheats->trigger();
    banco.c().Text1->setText(QStringLiteral("so calm"));
    banco.Clic(banco.c().Command1);
}

} // namespace

class Accesibilidad : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { PrepararAplicacion(); }

    // Cada celda es un botón que se llama con su frase en palabras y cuyo texto es el que se ve.
    void LasCeldasSeLeenComoSeVen() {
        Banco banco;
        auto& c = banco.c();
        banco.Clic(c.Check2); // los tocados muestran el tamaño
        QCOMPARE(Interfaz(c.Label1[37])->role(), QAccessible::Button);
        QCOMPARE(Nombre(c.Label1[37]),
                 QString("Mis barcos, los de la computadora, fila 3, columna 7: sin disparar"));
        QCOMPARE(TextoLeido(c.Label1[37]), QString());
        QCOMPARE(Nombre(c.Label2[12]), QString("Tus barcos, fila 1, columna 2: agua"));

        banco.PonerFlota(FlotaJugadorInterior);
        QCOMPARE(Nombre(c.Label2[11]), QString("Tus barcos, fila 1, columna 1: barco de 5"));
        QCOMPARE(TextoLeido(c.Label2[11]), QString(" 5"));
        QCOMPARE(Nombre(c.Label2[10]), QString("Tus barcos, fila 1, columna 0: agua"));
        GuionFlotaMaquina(*banco.azar);
        banco.ventana->TickTimer1();

        struct Paso {
            int tiroJugador;
            int filaMaquina, columnaMaquina;
        };
        // El 1 de la computadora; agua de los dos lados; el 5 del jugador; el 1 del jugador.
        for (const Paso& paso : {Paso{99, 4, 6}, Paso{37, 1, 1}, Paso{30, 7, 5}}) {
            banco.azar->AgregarTiroAlAzar(paso.filaMaquina, paso.columnaMaquina);
            banco.ClicMaquina(paso.tiroJugador);
            banco.TurnoDeLaMaquina();
        }
        const struct {
            Celda* celda;
            QString texto, nombre;
        } esperadas[] = {
            {c.Label1[99], " 1",
             "Mis barcos, los de la computadora, fila 9, columna 9: barco de 1 hundido"},
            {c.Label1[37], ".", "Mis barcos, los de la computadora, fila 3, columna 7: agua"},
            {c.Label1[30], "4",
             "Mis barcos, los de la computadora, fila 3, columna 0: barco de 4 tocado"},
            {c.Label1[40], "",
             "Mis barcos, los de la computadora, fila 4, columna 0: sin disparar"},
            {c.Label2[46], ".", "Tus barcos, fila 4, columna 6: tiro al agua"},
            {c.Label2[11], "H 5", "Tus barcos, fila 1, columna 1: barco de 5 tocado"},
            {c.Label2[75], "H 1", "Tus barcos, fila 7, columna 5: barco de 1 hundido"},
            {c.Label2[12], " 5", "Tus barcos, fila 1, columna 2: barco de 5"},
        };
        for (const auto& e : esperadas) {
            QCOMPARE(Nombre(e.celda), e.nombre);
            QCOMPARE(TextoLeido(e.celda), e.texto);
            QCOMPARE(TextoLeido(e.celda), e.celda->text());
            QCOMPARE(Leer(e.celda, QAccessible::Value), e.texto);
        }

        // La partida nueva vacía las celdas, y sus lecturas con ellas.
        c.menus.mnuReiniciar->trigger();
        QCOMPARE(TextoLeido(c.Label2[11]), QString());
        QCOMPARE(Nombre(c.Label2[11]), QString("Tus barcos, fila 1, columna 1: agua"));
        QCOMPARE(Nombre(c.Label1[99]),
                 QString("Mis barcos, los de la computadora, fila 9, columna 9: sin disparar"));
    }

    // El aviso para el lector dice lo que cambió a la vista: la celda del cursor, el barco que
    // se eligió solo, el tiro de la computadora y las líneas de estado.
    void ElAvisoDiceLoQueCambio() {
        Banco banco;
        auto& c = banco.c();
        QWidget* aviso = banco.ventana->findChild<QWidget*>(QStringLiteral("anunciador"));
        QVERIFY(aviso);
        QCOMPARE(Interfaz(aviso)->role(), QAccessible::Notification);
        banco.ventana->TickTimer1();
        QCOMPARE(Nombre(aviso), QString("Ubique los cinco barcos en el tablero de la derecha"));

        c.Label2[11]->setFocus();
        banco.ClicJugador(11);
        QCOMPARE(Nombre(aviso),
                 QString("Tus barcos, fila 1, columna 1: barco de 1. Elegido: Barco 2"));
        // Una flecha contra el borde no mueve el cursor; el aviso lo dice. Las teclas van a la
        // celda del cursor, que empieza en la primera de cada rejilla.
        QTest::keyClick(c.Label2[0], Qt::Key_Down);
        QTest::keyClick(c.Label2[10], Qt::Key_Left);
        QCOMPARE(Nombre(aviso), QString("Borde. Tus barcos, fila 1, columna 0: agua"));
        for (int k = 0; k < 9; ++k) {
            QTest::keyClick(c.Label1[k], Qt::Key_Right);
        }
        // Lejos del borde la flecha no dice nada al aviso.
        QCOMPARE(Nombre(aviso), QString("Borde. Tus barcos, fila 1, columna 0: agua"));
        QTest::keyClick(c.Label1[9], Qt::Key_Right);
        QCOMPARE(
            Nombre(aviso),
            QString("Borde. Mis barcos, los de la computadora, fila 0, columna 9: sin disparar"));
        // Un barco de 2 cambia dos celdas: el aviso nombra la del cursor, la que tiene el foco.
        for (int k : {10, 20, 30}) {
            QTest::keyClick(c.Label2[k], Qt::Key_Down);
        }
        QTest::keyClick(c.Label2[40], Qt::Key_Space);
        QCOMPARE(Nombre(aviso),
                 QString("Tus barcos, fila 4, columna 0: barco de 2. Elegido: Barco 3"));
        // El aviso está en el árbol que recorre la prueba de la flota escondida.
        QVERIFY(TodoLoQueSeLee(*banco.ventana).contains(Nombre(aviso)));
    }

    // Dos partidas iguales salvo la flota escondida de la computadora se leen igual, en todo el
    // árbol accesible de la ventana, hasta que los trucos la muestran.
    void LaFlotaEscondidaNoSeLee() {
        Banco una;
        Banco otra;
        for (Banco* banco : {&una, &otra}) {
            banco->PonerFlota(FlotaJugadorInterior);
        }
        GuionFlotaMaquina(*una.azar);
        OtraFlotaMaquina(*otra.azar);
        for (Banco* banco : {&una, &otra}) {
            banco->ventana->TickTimer1();
        }
        QCOMPARE(una.estado().TableroMaquina(0, 0), std::string(" 5"));
        QCOMPARE(otra.estado().TableroMaquina(0, 0), std::string(" 2"));
        QCOMPARE(TodoLoQueSeLee(*una.ventana), TodoLoQueSeLee(*otra.ventana));

        // Agua en las dos flotas; después, el turno entero de la computadora.
        for (Banco* banco : {&una, &otra}) {
            banco->ClicMaquina(77);
        }
        QCOMPARE(TodoLoQueSeLee(*una.ventana), TodoLoQueSeLee(*otra.ventana));
        for (Banco* banco : {&una, &otra}) {
            banco->TurnoDeLaMaquina();
        }
        QCOMPARE(TodoLoQueSeLee(*una.ventana), TodoLoQueSeLee(*otra.ventana));
        for (int k = 0; k < CeldasPorRejilla; ++k) {
            QCOMPARE(TextoLeido(una.c().Label1[k]), k == 77 ? QString(".") : QString());
        }

        Revelar(una);
        Revelar(otra);
        QVERIFY(TodoLoQueSeLee(*una.ventana) != TodoLoQueSeLee(*otra.ventana));
        QCOMPARE(TextoLeido(una.c().Label1[20]), QString("4"));
        QCOMPARE(Nombre(una.c().Label1[20]),
                 QString("Mis barcos, los de la computadora, fila 2, columna 0: barco de 4"));
        QCOMPARE(Nombre(una.c().Label1[21]),
                 QString("Mis barcos, los de la computadora, fila 2, columna 1: sin disparar"));
        QCOMPARE(Nombre(otra.c().Label1[34]),
                 QString("Mis barcos, los de la computadora, fila 3, columna 4: barco de 1"));
    }

    void CasillasYOpcionesSeLeen() {
        Banco banco;
        auto& c = banco.c();
        const struct {
            QWidget* control;
            QAccessible::Role papel;
            QString nombre;
            bool marcada;
        } controles[] = {
            {c.Check1, QAccessible::CheckBox, "Horizontal", true},
            {c.Check2, QAccessible::CheckBox, "Ver tamaño de los barcos tocados", false},
            {c.chkDificultad, QAccessible::CheckBox, "Nivel de dificultad alto", false},
            {c.Option[0], QAccessible::RadioButton, "Barco 1", true},
            {c.Option[4], QAccessible::RadioButton, "Barco 5", false},
            {c.Label4, QAccessible::StaticText, "Mis barcos", false},
            {c.Label5, QAccessible::StaticText, "Tus barcos", false},
            {c.Picture1, QAccessible::Graphic, "Un barco de guerra en el mar", false},
            {c.Image1, QAccessible::Graphic, "Zefrona", false},
        };
        for (const auto& e : controles) {
            QAccessibleInterface* interfaz = Interfaz(e.control);
            QVERIFY(interfaz);
            QCOMPARE(interfaz->role(), e.papel);
            QCOMPARE(interfaz->text(QAccessible::Name), e.nombre);
            QCOMPARE(bool(interfaz->state().checked), e.marcada);
        }
        // Tras el barco de 1 su opción queda apagada y se elige la siguiente.
        banco.ClicJugador(0);
        QVERIFY(Interfaz(c.Option[0])->state().disabled);
        QVERIFY(!Interfaz(c.Option[0])->state().checked);
        QVERIFY(Interfaz(c.Option[1])->state().checked);
    }

    void LosMenusSeLeenConSusTeclas() {
        Banco banco;
        QAccessibleInterface* barra = Interfaz(banco.ventana->menuBar());
        QVERIFY(barra);
        QStringList titulos;
        for (int i = 0; i < barra->childCount(); ++i) {
            if (!barra->child(i)->state().invisible) {
                titulos << barra->child(i)->text(QAccessible::Name);
            }
        }
        QCOMPARE(titulos, (QStringList{"Archivo", "Ayuda"}));

        const auto& m = banco.c().menus;
        const struct {
            QMenu* menu;
            int indice;
            QString nombre, tecla;
        } elementos[] = {
            {m.mnuar, 0, "Reiniciar", ""},
            {m.mnuar, 1, "Salir", "F4"},
            {m.help, 0, "Ayuda", "F1"},
            {m.help, 1, "Evolución", "F8"},
            {m.help, 2, "Acerca del Autor", "F12"},
        };
        for (const auto& e : elementos) {
            QAccessibleInterface* elemento = Interfaz(e.menu)->child(e.indice);
            QCOMPARE(elemento->role(), QAccessible::MenuItem);
            QCOMPARE(elemento->text(QAccessible::Name), e.nombre);
            QCOMPARE(elemento->text(QAccessible::Accelerator), e.tecla);
        }

        banco.Clic(banco.c().Label4);
        QAccessibleInterface* trucos = barra->child(barra->childCount() - 1);
        QCOMPARE(trucos->text(QAccessible::Name), QString("Trucos"));
        QVERIFY(!trucos->state().invisible);
    }

    // Las cajas de verdad: el lector lee el título, el texto y el botón.
    void LasCajasSeLeen() {
        Banco banco;
        ui::CajaQt caja(banco.ventana.get());
        QString papel, titulo, texto, boton;
        QTimer::singleShot(0, [&] {
            QWidget* abierta = QApplication::activeModalWidget();
            QVERIFY(abierta);
            QAccessibleInterface* interfaz = Interfaz(abierta);
            papel = interfaz->role() == QAccessible::AlertMessage ? "alerta" : "otro";
            titulo = interfaz->text(QAccessible::Name);
            texto = interfaz->text(QAccessible::Value);
            auto* aceptar = qobject_cast<QMessageBox*>(abierta)->button(QMessageBox::Ok);
            boton = Interfaz(aceptar)->role() == QAccessible::Button ? Nombre(aceptar) : "";
            abierta->close();
        });
        caja.Mostrar(Aviso{"Te dí", "La máquina dice:", Icono::Exclamacion});
        QCOMPARE(papel, QString("alerta"));
        QCOMPARE(titulo, QString("La máquina dice:"));
        QCOMPARE(texto, QString("Te dí"));
        QVERIFY(!boton.isEmpty());
    }

    // Una caja que se abre en cuanto se cierra otra, sin volver al bucle de eventos, lleva su
    // título y su texto en su botón: de esa caja Orca lee solo el botón. Una caja sola, no.
    void LaCajaQueSigueAOtraSeLeeEnSuBoton() {
        Banco banco;
        ui::CajaQt caja(banco.ventana.get());
        QStringList leidas;
        std::function<void()> leerYCerrar = [&] {
            auto* abierta = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!abierta) {
                QTimer::singleShot(0, leerYCerrar);
                return;
            }
            QAbstractButton* boton = abierta->buttons().front();
            leidas << Nombre(boton) + " | " + Descripcion(boton);
            boton->click();
        };
        for (const char* texto : {"Le diste a mi barco", "y encima lo hundiste"}) {
            QTimer::singleShot(0, leerYCerrar);
            caja.Mostrar(Aviso{texto, "La máquina te habla", Icono::Ninguno});
        }
        QCoreApplication::processEvents();
        for (const char* texto : {"Te dí", "y encima te lo hundí"}) {
            QTimer::singleShot(0, leerYCerrar);
            caja.Mostrar(Aviso{texto, "La máquina dice:", Icono::Ninguno});
        }
        QCOMPARE(leidas, (QStringList{"OK | ", "OK | La máquina te habla: y encima lo hundiste",
                                      "OK | ", "OK | La máquina dice: y encima te lo hundí"}));
    }
};

QTEST_MAIN(Accesibilidad)
#include "Accesibilidad_test.moc"
