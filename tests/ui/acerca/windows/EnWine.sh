#!/usr/bin/env bash
# Corre un programa de Windows bajo Wine, en un prefijo propio que se crea la primera vez.
# Uso: EnWine.sh PREFIJO PROGRAMA.exe [argumentos...]
# Sin Wine instalado sale con 77, que CTest cuenta como prueba saltada.
set -euo pipefail

prefijo="$1"
programa="$2"
shift 2

if ! command -v wine >/dev/null || ! command -v wineserver >/dev/null; then
    echo "Se salta: falta Wine (paquetes wine y wine64 de Debian)."
    exit 77
fi

# Sin pantalla y sin preguntas: ni ventanas, ni ofertas de instalar Mono o Gecko.
unset DISPLAY WAYLAND_DISPLAY
export WINEPREFIX="$prefijo" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# Dos corridas a la vez no deben crear el prefijo las dos.
mkdir -p "$(dirname "$prefijo")"
exec 9>"$prefijo.cerrojo"
flock 9

if [ ! -f "$prefijo/system.reg" ]; then
    echo "Creando el prefijo de Wine en $prefijo (una sola vez)..."
    wineboot -i </dev/null >/dev/null 2>&1
    wineserver -w
fi

estado=0
wine "$programa" "$@" </dev/null || estado=$?
# El servidor de Wine sigue vivo un rato; se espera a que termine para no dejar nada atrás.
wineserver -w
exit "$estado"
