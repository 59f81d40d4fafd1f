#!/usr/bin/python3
"""La partida de la prueba con Orca, leída además en una línea braille de 40 celdas.

La misma partida fija y las mismas esperas de lo que Orca dice (partida_con_orca.py); Orca
además escribe en brltty, que corre con su pantalla virtual, y la prueba es esa pantalla
(linea.py). Cada paso espera también que lo dicho se pueda leer en la línea (tacto.py). Al final
da, además de la tabla de lo dicho, la de lo que mostró la línea en cada clase de paso.

Uso: partida_con_braille.py PROGRAMA PLAN_DE_PARTIDA
"""
import functools
import os
import re
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import partida_con_orca  # noqa: E402
from linea import Linea, arrancar_brltty  # noqa: E402
from tacto import Tacto  # noqa: E402


def preparar(raiz, entorno, procesos):
    """brltty y la pantalla antes que Orca: Orca busca la línea al arrancar."""
    _, pantalla = arrancar_brltty(raiz, entorno, procesos)
    linea = Linea(pantalla, partida_con_orca.TOPE)
    # "43.1" o "Orca version 48.1 ...": el primer número.
    version = int(re.search(r"\d+", partida_con_orca.orca_version()).group())
    return functools.partial(Tacto, version, linea)


if __name__ == "__main__":
    sys.exit(partida_con_orca.main(__doc__, preparar))
