#pragma once

#include <QFont>

namespace zefrona::ui {

// Las letras de la ventana son Tahoma, Comic Sans MS, Technical y Arial. Donde falta alguna se
// registra un sustituto de aspecto parecido; tamaños y estilos quedan como se piden.
void RegistrarSustitutosDeFuentes();

// La familia instalada con que fontconfig dibuja la pedida: ella misma si está, o la que la
// reemplaza (Arial → Liberation Sans, de iguales medidas). La presentación pide así sus letras
// antes de registrar sustitutos: pedir a Qt una familia que falta lo hace ordenar todas las
// letras del sistema buscando con qué reemplazarla, y eso atrasa el primer cuadro. No ve las
// letras que el juego carga por su cuenta (la Tahoma de fonts-wine).
QString FamiliaInstalada(const QString& familia);

// Hace en otro hilo lo que la primera pregunta por una letra hace en este: arrancar fontconfig
// (leer sus decenas de archivos de configuración y sus cachés), preguntarle por la familia y llenar
// la base de letras de Qt. Desde entonces FamiliaInstalada espera esa respuesta en vez de preguntar
// otra vez. Se llama una vez, desde el hilo principal y con la aplicación ya creada: la base de
// letras es de la plataforma de Qt.
void AdelantarFamiliaInstalada(const QString& familia);

// Antes de crear la aplicación, para que fontconfig arranque antes todavía, en el único momento
// en que casi no estorba: si el proceso se bifurca antes de AdelantarFamiliaInstalada, la
// pregunta por la familia arranca en otro hilo en ese momento, y AdelantarFamiliaInstalada la
// continúa. Sin un bus de la sesión a la vista, Qt 6.8 lanza dbus-launch (con fork) al crear la
// aplicación y espera sin hacer nada unos 4 ms a que diga dónde está el bus. Un hilo que
// arrancara fontconfig antes atrasaría la creación de la aplicación casi lo que le ahorra. Sin
// bifurcación, todo queda como si no se hubiera llamado.
void AdelantarAlBifurcar(const QString& familia);

// La letra por defecto de los controles, la de 8 puntos para la que se midieron: Tahoma, o su
// sustituto si no está. Las ventanas la fijan en vez de tomar la del sistema, que puede ser más
// grande que lo que entra en sus controles.
QFont LetraDeLosControles();

} // namespace zefrona::ui
