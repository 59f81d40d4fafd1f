"""La línea braille que lee Orca, sin aparato: brltty con su pantalla virtual y la prueba como
esa pantalla.

brltty corre en primer plano, arrancado y terminado por la prueba, sin servicio del sistema: su
controlador virtual espera la pantalla en un enchufe propio, y la prueba se conecta a él, dice
que tiene 40 celdas y anota cada línea que brltty le manda, con su hora. Orca le habla a brltty
por BrlAPI, en un enchufe propio también (BRLAPI_HOST). Para leer lo que no entra en las 40
celdas, la prueba manda a brltty la orden de avanzar, como la tecla de un aparato de verdad.
"""
import os
import re
import socket
import subprocess
import threading
import time

CELDAS = 40

# Las líneas que manda el controlador virtual: "Visual" lleva los caracteres, "Braille" los
# puntos de cada celda.
_VISUAL = re.compile(r'^Visual "(.*)"\s*$')
_PUNTOS = re.compile(r'^Braille "(.*)"\s*$')
# Lo que escribe el propio brltty cuando no hay nadie más: no es de Orca.
PROPIAS = ("no screen",)


def _sin_escapes(texto):
    """Las comillas del controlador virtual: \\\\, \\" y \\Xhh."""
    return re.sub(r'\\X([0-9A-Fa-f]{2})|\\(.)',
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), texto)


def _enchufe_libre():
    """Un número de enchufe de BrlAPI que no usa nadie (/var/lib/BrlAPI/N), desde el del
    proceso: otras pruebas a la vez eligen otro."""
    numero = 100 + os.getpid() % 20000
    while os.path.exists(f"/var/lib/BrlAPI/{numero}"):
        numero += 1
    return numero


def arrancar_brltty(raiz, entorno, procesos):
    """Arranca brltty con la pantalla virtual en raiz/linea y deja en el entorno dónde lo busca
    Orca. Da el camino del enchufe de la pantalla."""
    carpeta = os.path.join(raiz, "brltty")
    os.makedirs(carpeta)
    pantalla = os.path.join(carpeta, "pantalla")
    numero = _enchufe_libre()
    registro = open(os.path.join(carpeta, "brltty.log"), "w")
    brltty = subprocess.Popen(
        ["brltty", "--no-daemon", "--standard-error", "--quiet", "--stay-privileged",
         "--configuration-file=/dev/null", "--preferences-file=/dev/null",
         f"--writable-directory={carpeta}", f"--updatable-directory={carpeta}",
         "--braille-driver=vr", f"--braille-device=server:{pantalla}",
         "--screen-driver=no", "--speech-driver=no",
         f"--api-parameters=host=:{numero},auth=none"],
        env=entorno, stdout=registro, stderr=registro, start_new_session=True)
    procesos.append(brltty)
    entorno["BRLAPI_HOST"] = f":{numero}"
    entorno["BRLAPI_AUTH"] = "none"
    return brltty, pantalla


class Linea:
    """Lo que mostró la línea braille, línea a línea, con su hora."""

    def __init__(self, camino, tope):
        self.enchufe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        limite = time.monotonic() + tope
        while True:
            try:
                self.enchufe.connect(camino)
                break
            except (FileNotFoundError, ConnectionRefusedError):
                if time.monotonic() > limite:
                    raise
                time.sleep(0.05)
        self.enchufe.sendall(f"cells {CELDAS}\n".encode())
        self.candado = threading.Lock()
        self.lineas = []  # (hora, las 40 celdas como caracteres, puntos)
        self.visual = ""
        self.hilo = threading.Thread(target=self._leer, daemon=True)
        self.hilo.start()

    def _leer(self):
        with self.enchufe.makefile("rb") as entrada:
            for cruda in entrada:
                linea = cruda.decode("utf-8", "replace").rstrip("\r\n")
                # Cada línea llega como sus caracteres y después sus puntos.
                visual = _VISUAL.match(linea)
                if visual:
                    self.visual = _sin_escapes(visual.group(1))
                puntos = _PUNTOS.match(linea)
                if puntos:
                    with self.candado:
                        self.lineas.append((time.monotonic(), self.visual, puntos.group(1)))

    def orden(self, nombre):
        """Una orden de brltty, como la de una tecla del aparato (FwinRt avanza la línea)."""
        self.enchufe.sendall(f"{nombre}\n".encode())

    def desde(self, indice):
        with self.candado:
            return list(self.lineas[indice:])

    def cuantas(self):
        with self.candado:
            return len(self.lineas)

    def cerrar(self):
        try:
            self.enchufe.sendall(b"quit\n")
            self.enchufe.close()
        except OSError:
            pass
