// Lo que un lector de pantalla lee de la ventana: cada rejilla como una tabla de 10 × 10 con las
// cifras de la ventana como cabeceras, cada celda con su texto tal cual y un nombre que dice lo
// que muestra sin decir nada de la flota escondida; las casillas, las opciones, los menús y las
// cajas de mensajes con sus textos.
#include "AvisosSinPantalla.h"
#include "Banco.h"
#include "Lector.h"
#include "Oyente.h"
#include "ui/comun/CajaQt.h"
#include "ui/lector/AccesibilidadCeldas.h"
#include "ui/ventana/CursorTeclado.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // Lo que dicen las tablas de sí mismas y de sus celdas.
    if (QAccessibleTableInterface* tabla = interfaz->tableInterface()) {
        textos << QString::number(tabla->rowCount()) << QString::number(tabla->columnCount());
        for (int i = 0; i < tabla->rowCount(); ++i) {
            textos << tabla->rowDescription(i) << tabla->columnDescription(i);
        }
        textos << QString::number(tabla->selectedCellCount());
    }
    if (QAccessibleTableCellInterface* celda = interfaz->tableCellInterface()) {
        textos << QString::number(celda->rowIndex()) << QString::number(celda->columnIndex());
        for (QAccessibleInterface* cabecera :
             celda->rowHeaderCells() + celda->columnHeaderCells()) {
            textos << cabecera->text(QAccessible::Name);
        }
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

// La tabla de una rejilla, como la ve el lector: la madre accesible de sus celdas.
QAccessibleInterface* TablaDe(const Rejilla& rejilla) {
    return Interfaz(rejilla[0])->parent();
}

const ui::ventana::CursorTeclado& Cursor(Banco& banco) {
    return *banco.ventana->findChild<ui::ventana::CursorTeclado*>();
}

// Con la ventana activa el foco pasa de verdad a las celdas, como con el lector delante.
bool Activar(Banco& banco) {
    banco.ventana->activateWindow();
    return QTest::qWaitForWindowActive(banco.ventana.get());
}

void Tecla(Qt::Key tecla, Qt::KeyboardModifiers otras = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), tecla, otras);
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
    void initTestCase() {
        zefrona::prueba::CallarAvisosSinPantalla();
        PrepararAplicacion();
    }

    // Cada rejilla es una tabla de 10 × 10 con su nombre; sus celdas, fila por fila, son sus hijas
    // y las de nadie más, y las cifras que la ventana muestra encabezan sus filas y columnas.
    void LasRejillasSonTablas() {
        Banco banco;
        auto& c = banco.c();
        QAccessibleInterface* area = Interfaz(c.Label1[0]->parentWidget());
        const struct {
            const Rejilla& rejilla;
            QString nombre;
            int columnas, filas; // las primeras cifras de Label3 de cada tira
        } rejillas[] = {
            {c.Label1, "Mis barcos, los de la computadora", 0, 20},
            {c.Label2, "Tus barcos", 10, 30},
        };
        QList<QAccessibleInterface*> tablas;
        for (const auto& r : rejillas) {
            QAccessibleInterface* tabla = TablaDe(r.rejilla);
            QVERIFY(tabla);
            tablas << tabla;
            QCOMPARE(tabla->role(), QAccessible::Table);
            QCOMPARE(tabla->text(QAccessible::Name), r.nombre);
            QVERIFY(tabla->rect().contains(Interfaz(r.rejilla[0])->rect()));
            QVERIFY(tabla->rect().contains(Interfaz(r.rejilla[99])->rect()));
            QAccessibleTableInterface* t = tabla->tableInterface();
            QVERIFY(t);
            QCOMPARE(t->rowCount(), 10);
            QCOMPARE(t->columnCount(), 10);
            QCOMPARE(tabla->childCount(), 100);
            QCOMPARE(area->indexOfChild(tabla) >= 0, true);
            for (int k = 0; k < CeldasPorRejilla; ++k) {
                QAccessibleInterface* celda = Interfaz(r.rejilla[k]);
                QCOMPARE(t->cellAt(FilaDe(k), ColumnaDe(k)), celda);
                QCOMPARE(tabla->child(k), celda);
                QCOMPARE(tabla->indexOfChild(celda), k);
                QCOMPARE(celda->parent(), tabla);
                QCOMPARE(area->indexOfChild(celda), -1);
                QCOMPARE(celda->role(), QAccessible::Button);
                QAccessibleTableCellInterface* enTabla = celda->tableCellInterface();
                QVERIFY(enTabla);
                QCOMPARE(enTabla->rowIndex(), FilaDe(k));
                QCOMPARE(enTabla->columnIndex(), ColumnaDe(k));
                QCOMPARE(enTabla->table(), tabla);
                QCOMPARE(enTabla->rowHeaderCells(),
                         QList<QAccessibleInterface*>{Interfaz(c.Label3[r.filas + FilaDe(k)])});
                QCOMPARE(enTabla->columnHeaderCells(), QList<QAccessibleInterface*>{Interfaz(
                                                           c.Label3[r.columnas + ColumnaDe(k)])});
                const QPoint centro = celda->rect().center();
                QCOMPARE(tabla->childAt(centro.x(), centro.y()), celda);
            }
            for (int i = 0; i < LadoRejilla; ++i) {
                QCOMPARE(t->rowDescription(i), QString::number(i));
                QCOMPARE(t->columnDescription(i), QString::number(i));
            }
        }
        QVERIFY(tablas[0] != tablas[1]);
        // Todo el árbol de la ventana pasa una sola vez por cada celda.
        int celdas = 0;
        std::function<void(QAccessibleInterface*)> contar = [&](QAccessibleInterface* i) {
            celdas += qobject_cast<Celda*>(i->object()) != nullptr;
            for (int h = 0; h < i->childCount(); ++h) {
                QCOMPARE(i->child(h)->parent(), i);
                contar(i->child(h));
            }
        };
        contar(Interfaz(banco.ventana.get()));
        QCOMPARE(celdas, 2 * CeldasPorRejilla);
    }

    // Un lector puede preguntar por cualquier número: uno fuera de la rejilla, o de un texto, no
    // tiene respuesta y no rompe nada. Cada método que recibe un número del lector, con -1 y con
    // el primero que sobra.
    void LosNumerosDeFueraNoTienenRespuesta() {
        Banco banco;
        auto& c = banco.c();
        banco.PonerFlota(FlotaJugadorInterior);
        QAccessibleInterface* tabla = TablaDe(c.Label2);
        QAccessibleTableInterface* t = tabla->tableInterface();
        QAccessibleInterface* area = Interfaz(c.Label2[0]->parentWidget());
        QAccessibleTextInterface* texto = Interfaz(c.Label2[11])->textInterface();
        QVERIFY(t && area && texto);
        const QString visto = c.Label2[11]->text(); // " 5"
        QCOMPARE(visto.size(), 2);

        // Si el texto es parte del que se ve (vacío incluido).
        const auto delTexto = [&](const QString& parte) { return visto.contains(parte); };
        const auto sinCambios = [&] {
            int desde = -2, hasta = -2;
            texto->selection(0, &desde, &hasta);
            return texto->text(0, texto->characterCount()) == visto &&
                   texto->selectionCount() == 0 && texto->cursorPosition() == 0;
        };
        const struct {
            const char* metodo;
            std::vector<int> fuera;
            std::function<bool(int)> sinRespuesta;
        } casos[] = {
            {"rowDescription", {-1, 10}, [&](int i) { return t->rowDescription(i).isEmpty(); }},
            {"columnDescription",
             {-1, 10},
             [&](int i) { return t->columnDescription(i).isEmpty(); }},
            {"cellAt, fila", {-1, 10}, [&](int i) { return t->cellAt(i, 0) == nullptr; }},
            {"cellAt, columna", {-1, 10}, [&](int i) { return t->cellAt(0, i) == nullptr; }},
            {"child de la tabla", {-1, 100}, [&](int i) { return tabla->child(i) == nullptr; }},
            {"child del área",
             {-1, area->childCount()},
             [&](int i) { return area->child(i) == nullptr; }},
            {"isRowSelected", {-1, 10}, [&](int i) { return !t->isRowSelected(i); }},
            {"isColumnSelected", {-1, 10}, [&](int i) { return !t->isColumnSelected(i); }},
            {"selectRow", {-1, 10}, [&](int i) { return !t->selectRow(i) && !t->unselectRow(i); }},
            {"selectColumn",
             {-1, 10},
             [&](int i) { return !t->selectColumn(i) && !t->unselectColumn(i); }},
            {"text(desde, hasta)",
             {-1, 10},
             [&](int i) { return delTexto(texto->text(i, i + 1)) && delTexto(texto->text(0, i)); }},
            {"textAtOffset",
             {-1, 10},
             [&](int i) {
                 int desde, hasta;
                 return delTexto(texto->textAtOffset(i, QAccessible::CharBoundary, &desde, &hasta));
             }},
            {"textBeforeOffset",
             {-1, 10},
             [&](int i) {
                 int desde, hasta;
                 return delTexto(
                     texto->textBeforeOffset(i, QAccessible::WordBoundary, &desde, &hasta));
             }},
            {"textAfterOffset",
             {-1, 10},
             [&](int i) {
                 int desde, hasta;
                 return delTexto(
                     texto->textAfterOffset(i, QAccessible::LineBoundary, &desde, &hasta));
             }},
            {"characterRect", {-1, 10}, [&](int i) { return texto->characterRect(i).isEmpty(); }},
            {"attributes",
             {-1, 10},
             [&](int i) {
                 int desde, hasta;
                 return texto->attributes(i, &desde, &hasta).isEmpty();
             }},
            {"selection",
             {-1, 10},
             [&](int i) {
                 int desde = -2, hasta = -2;
                 texto->selection(i, &desde, &hasta);
                 return desde == hasta;
             }},
            {"selecciones y cursor",
             {-1, 10},
             [&](int i) {
                 texto->addSelection(i, i + 1);
                 texto->setSelection(i, i, i + 1);
                 texto->removeSelection(i);
                 texto->setCursorPosition(i);
                 texto->scrollToSubstring(i, i + 1);
                 return sinCambios();
             }},
        };
        for (const auto& caso : casos) {
            for (const int i : caso.fuera) {
                QVERIFY2(caso.sinRespuesta(i),
                         qPrintable(QStringLiteral("%1(%2)").arg(caso.metodo).arg(i)));
            }
        }
        // Y lo de dentro sigue respondiendo.
        QCOMPARE(t->rowDescription(9), QString("9"));
        QCOMPARE(t->columnDescription(0), QString("0"));
    }

    // El nombre de cada celda dice primero lo que muestra y después dónde está; su texto es el que
    // se ve.
    void LasCeldasSeLeenComoSeVen() {
        Banco banco;
        auto& c = banco.c();
        banco.Clic(c.Check2); // los tocados muestran el tamaño
        QCOMPARE(Nombre(c.Label1[37]), QString("sin tirar, fila 3, columna 7"));
        QCOMPARE(TextoLeido(c.Label1[37]), QString());
        QCOMPARE(Nombre(c.Label2[12]), QString("mar, fila 1, columna 2"));

        banco.PonerFlota(FlotaJugadorInterior);
        QCOMPARE(Nombre(c.Label2[11]), QString("barco 5, fila 1, columna 1"));
        QCOMPARE(TextoLeido(c.Label2[11]), QString(" 5"));
        QCOMPARE(Nombre(c.Label2[10]), QString("mar, fila 1, columna 0"));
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
            {c.Label1[99], " 1", "hundido 1, fila 9, columna 9"},
            {c.Label1[37], ".", "agua, fila 3, columna 7"},
            {c.Label1[30], "4", "tocado 4, fila 3, columna 0"},
            {c.Label1[40], "", "sin tirar, fila 4, columna 0"},
            {c.Label2[46], ".", "agua, fila 4, columna 6"},
            {c.Label2[11], "H 5", "tocado 5, fila 1, columna 1"},
            {c.Label2[75], "H 1", "hundido 1, fila 7, columna 5"},
            {c.Label2[12], " 5", "barco 5, fila 1, columna 2"},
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
        QCOMPARE(Nombre(c.Label2[11]), QString("mar, fila 1, columna 1"));
        QCOMPARE(Nombre(c.Label1[99]), QString("sin tirar, fila 9, columna 9"));
    }

    // Una flecha nombra la celda a la que llega por lo que muestra y la coordenada que cambió; al
    // volver a la rejilla desde fuera, la celda se nombra con las dos.
    void LasFlechasDicenSoloLoQueCambia() {
        Banco banco;
        QVERIFY(Activar(banco));
        auto& c = banco.c();
        banco.ClicJugador(21); // el barco de 1 en 2,1
        struct Paso {
            Qt::Key tecla;
            Celda* celda;
            QString nombre;
        };
        for (const Paso& paso : {Paso{Qt::Key_Right, c.Label2[1], "mar, columna 1"},
                                 Paso{Qt::Key_Down, c.Label2[11], "mar, fila 1"},
                                 Paso{Qt::Key_Down, c.Label2[21], "barco 1, fila 2"},
                                 Paso{Qt::Key_Up, c.Label2[11], "mar, fila 1"},
                                 Paso{Qt::Key_Left, c.Label2[10], "mar, columna 0"},
                                 Paso{Qt::Key_Up, c.Label2[0], "mar, fila 0"}}) {
            Tecla(paso.tecla);
            QCOMPARE(QApplication::focusWidget(), paso.celda);
            QCOMPARE(Nombre(paso.celda), paso.nombre);
        }
        // La celda que se deja conserva su nombre: el lector puede estar diciéndolo todavía.
        QCOMPARE(Nombre(c.Label2[10]), QString("mar, columna 0"));
        // Lo que muestra la celda cambia y el nombre lo sigue, con la coordenada por la que llegó.
        Tecla(Qt::Key_Space);
        QCOMPARE(c.Label2[0]->text(), QString(" 2"));
        QCOMPARE(Nombre(c.Label2[0]), QString("barco 2, fila 0"));
        QCOMPARE(Nombre(c.Label2[1]), QString("barco 2, fila 0, columna 1"));
        // Fuera de la rejilla y de vuelta: las dos coordenadas.
        Tecla(Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), c.Label1[0]);
        QCOMPARE(Nombre(c.Label2[0]), QString("barco 2, fila 0, columna 0"));
        QCOMPARE(Nombre(c.Label1[0]), QString("sin tirar, fila 0, columna 0"));
        Tecla(Qt::Key_Right);
        QCOMPARE(Nombre(c.Label1[1]), QString("sin tirar, columna 1"));
    }

    // El aviso para el lector dice lo que cambió a la vista: la celda del cursor, el barco que
    // se eligió solo, las líneas de estado y el borde contra el que chocó una flecha.
    void ElAvisoDiceLoQueCambio() {
        Banco banco;
        QVERIFY(Activar(banco));
        QWidget* aviso = banco.ventana->findChild<QWidget*>(QStringLiteral("anunciador"));
        QVERIFY(aviso);
        QCOMPARE(Interfaz(aviso)->role(), QAccessible::Notification);
        banco.ventana->TickTimer1();
        QCOMPARE(LeidoDelAviso(aviso),
                 QString("Ubique los cinco barcos en el tablero de la derecha"));
        // Lo que muestra la celda del cursor lo dice el aviso, o el lector por el nombre nuevo.
        const auto conLaCelda = [](const QString& celda, const QString& resto) {
            return ui::lector::ComoSeOyeElFoco == FocoCambiado::LoDiceElAviso ? celda + ". " + resto
                                                                              : resto;
        };

        // Una flecha contra el borde no mueve el cursor; el aviso lo dice.
        Tecla(Qt::Key_Up);
        QCOMPARE(LeidoDelAviso(aviso), QString("Borde, fila 0"));
        Tecla(Qt::Key_Left);
        QCOMPARE(LeidoDelAviso(aviso), QString("Borde, columna 0"));
        Tecla(Qt::Key_Down);
        Tecla(Qt::Key_Right);
        QCOMPARE(Cursor(banco).CeldaConFoco()->celda, 11);
        // Lejos del borde la flecha no dice nada al aviso: el lector lee la celda.
        QCOMPARE(LeidoDelAviso(aviso), QString("Borde, columna 0"));
        Tecla(Qt::Key_Space);
        QCOMPARE(LeidoDelAviso(aviso), conLaCelda("barco 1", "Elegido: Barco 2"));
        // El barco puesto con el ratón lejos del cursor se dice entero.
        banco.ClicJugador(40);
        QCOMPARE(LeidoDelAviso(aviso), QString("Elegido: Barco 3"));
        for (int k : {21, 31, 41, 51, 61}) {
            Tecla(Qt::Key_Down);
            QCOMPARE(Cursor(banco).CeldaConFoco()->celda, k);
        }
        Tecla(Qt::Key_Space);
        QCOMPARE(LeidoDelAviso(aviso), conLaCelda("barco 3", "Elegido: Barco 4"));
        // El aviso está en el árbol que recorre la prueba de la flota escondida.
        QVERIFY(TodoLoQueSeLee(*banco.ventana).contains(LeidoDelAviso(aviso)));
    }

    // El tiro de la computadora se oye una vez por turno, con su celda y su resultado: el aviso no
    // vuelve a leer la celda que el renglón de mensajes ya nombra.
    void ElTiroDeLaComputadoraSeOyeUnaVez() {
        Banco banco;
        QWidget* aviso = banco.ventana->findChild<QWidget*>(QStringLiteral("anunciador"));
        banco.EmpezarCombate();
        QStringList dichos;
        const auto oir = [&] {
            if (dichos.isEmpty() || dichos.back() != LeidoDelAviso(aviso)) {
                dichos << LeidoDelAviso(aviso);
            }
        };
        // Lo que el aviso decía cuando se abrió cada caja.
        banco.cajas->alMostrar = [&](const Aviso&) { oir(); };
        // Agua de la computadora en 4,6; después el barco de 5 del jugador en 1,1.
        banco.azar->AgregarTiroAlAzar(4, 6);
        banco.ClicMaquina(77);
        oir();
        for (int tic = 0; tic < 4; ++tic) {
            banco.TickTimer2();
            oir();
        }
        banco.azar->AgregarTiroAlAzar(1, 1);
        banco.ClicMaquina(78);
        oir();
        for (int tic = 0; tic < 2; ++tic) {
            banco.TickTimer2();
            oir();
        }
        QCOMPARE(banco.c().Label2[11]->text(), QString("H 5"));
        QCOMPARE(dichos, (QStringList{"agua. Tu tiro fue: 7,7",
                                      "Mi turno. Mi tiro es:", "Mi tiro es: 4,6. Le erré",
                                      "Tu turno", "agua. Tu tiro fue: 7,8",
                                      "Mi turno. Mi tiro es:", "Mi tiro es: 1,1", "tocado 5"}));
    }

    // Cada vista mostrada le cambia el nombre solo a las celdas que cambiaron: cada cambio es un
    // evento que el lector atiende, y doscientos por tiro lo ahogan. Un tiro al agua cambia su
    // celda; el de la computadora, la suya en "Tus barcos".
    void SoloLasCeldasQueCambianSeNombranDeNuevo() {
        Banco banco;
        banco.EmpezarCombate();
        Oyente oyente;
        const auto nombradas = [&] {
            QList<const QObject*> celdas;
            for (auto [objeto, veces] : oyente.nombresCambiados.asKeyValueRange()) {
                if (qobject_cast<const ui::ventana::Celda*>(objeto)) {
                    celdas.append(QList<const QObject*>(veces, objeto));
                }
            }
            oyente.nombresCambiados.clear();
            return celdas;
        };
        banco.azar->AgregarTiroAlAzar(4, 6);
        banco.ClicMaquina(77);
        QCOMPARE(nombradas(), (QList<const QObject*>{banco.c().Label1[77]}));
        for (int tic = 0; tic < 4; ++tic) {
            banco.TickTimer2();
        }
        QCOMPARE(banco.c().Label2[46]->text(), QString("."));
        QCOMPARE(nombradas(), (QList<const QObject*>{banco.c().Label2[46]}));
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
        QCOMPARE(Nombre(una.c().Label1[20]), QString("barco 4, fila 2, columna 0"));
        QCOMPARE(Nombre(una.c().Label1[21]), QString("sin tirar, fila 2, columna 1"));
        QCOMPARE(Nombre(otra.c().Label1[34]), QString("barco 1, fila 3, columna 4"));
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
        const QString palabras = PalabrasDeCaja("La máquina dice:", "Te dí");
        QCOMPARE(papel, QString("alerta"));
        QCOMPARE(titulo, NombreDeCaja(palabras));
        QCOMPARE(texto, NombreDeCaja(palabras).isEmpty() ? QString() : QString("Te dí"));
        QCOMPARE(boton, NombreDeBotonDeCaja(palabras));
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
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QCOMPARE(leidas, (QStringList{"OK | ", "OK | La máquina te habla: y encima lo hundiste",
                                      "OK | ", "OK | La máquina dice: y encima te lo hundí"}));
#else
        // Con Qt 6.8 toda caja se lee en su botón, la que sigue a otra también.
        QCOMPARE(
            leidas,
            (QStringList{
                NombreDeBotonDeCaja(PalabrasDeCaja("La máquina te habla", "Le diste a mi barco")) +
                    " | ",
                NombreDeBotonDeCaja(PalabrasDeCaja("La máquina te habla", "y encima lo hundiste")) +
                    " | ",
                NombreDeBotonDeCaja(PalabrasDeCaja("La máquina dice:", "Te dí")) + " | ",
                NombreDeBotonDeCaja(PalabrasDeCaja("La máquina dice:", "y encima te lo hundí")) +
                    " | "}));
#endif
    }
};

QTEST_MAIN(Accesibilidad)
#include "Accesibilidad_test.moc"
