// Vacío a propósito: el objetivo zefrona_cabeceras_qt solo existe para compilar su cabecera
// precompilada (ver CabecerasPrecompiladas.cmake).
