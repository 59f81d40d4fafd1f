#pragma once

class QCoreApplication;

namespace zefrona::ui {

// Los textos propios de Qt (el botón "Aceptar" de cada caja, "&Deshacer" del menú de un cuadro
// de texto) en castellano, sea cual sea el idioma del sistema: el juego habla castellano. Falso
// si la traducción no está instalada; entonces quedan los textos de Qt en inglés.
bool CargarTraduccionDeQt(QCoreApplication& aplicacion);

} // namespace zefrona::ui
