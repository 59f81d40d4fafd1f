#!/usr/bin/python3
"""Una lupa va a donde el lector de pantalla dice que está el foco: el lugar de la celda del
cursor que da el árbol accesible tiene que ser el de la celda en la pantalla.

El programa real corre en un Xvfb propio con su bus de accesibilidad propio, a escala 1 y 2
(QT_SCALE_FACTOR). En cada paso la prueba aprieta una flecha o Tab, espera a que el árbol diga
qué celda tiene el foco, toma una foto de la pantalla y busca en ella el aro del cursor (negro
por fuera, blanco por dentro, que rodea la celda con dos píxeles de escala por fuera): el
lugar y el tamaño que da el árbol, en píxeles de la pantalla, son los de dentro del aro.

Uso: lupa.py PROGRAMA (cada escala corre en un proceso propio: el árbol accesible se lee por el
bus con que se abrió primero)
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import partida_con_orca as partida  # noqa: E402
from oido import Fallo  # noqa: E402

ESCALAS = (1, 2)
# El aro cubre dos píxeles por fuera de la celda, a escala 1.
ARO = 2
# Lo que la prueba aprieta, y qué debe tener el foco después: el nombre de la celda.
PASOS = (
    ([], "mar, fila 0, columna 0"),
    (["Down"], "mar, fila 1"),
    (["Right"], "mar, columna 1"),
    (["Down", "Down", "Right"], "mar, columna 2"),
    (["shift+Tab"], "sin tirar, fila 0, columna 0"),
    (["Right", "Right", "Down"], "sin tirar, fila 1"),
)


class Pantalla:
    """El árbol accesible y la foto de la pantalla, vistos desde la prueba."""

    def __init__(self):
        import gi
        gi.require_version("Gdk", "3.0")
        import pyatspi
        from gi.repository import Gdk
        self.pyatspi = pyatspi
        self.gdk = Gdk
        self.tablas = []

    def foco(self):
        """La celda con el foco: (nombre, (x, y, ancho, alto) en la pantalla), o None."""
        atspi = self.pyatspi
        if not self.tablas:
            self.tablas = [tabla for aplicacion in atspi.Registry.getDesktop(0)
                           if aplicacion and aplicacion.name.lower() == "zefrona"
                           for tabla in atspi.findAllDescendants(
                               aplicacion, lambda o: o.getRole() == atspi.ROLE_TABLE)]
        for tabla in self.tablas:
            for i in range(tabla.childCount):
                celda = tabla.getChildAtIndex(i)
                if celda and celda.getState().contains(atspi.STATE_FOCUSED):
                    caja = celda.queryComponent().getExtents(atspi.DESKTOP_COORDS)
                    return celda.name, (caja.x, caja.y, caja.width, caja.height)
        return None

    def aro(self, ventana):
        """Lo de dentro del aro del cursor en la foto de la ventana (x, y, ancho, alto, en la
        pantalla), con su grosor: una lista, vacía si no se ve. El aro es negro con un borde
        blanco por dentro."""
        vx, vy, vancho, valto = ventana
        foto = self.gdk.pixbuf_get_from_window(self.gdk.get_default_root_window(), vx, vy,
                                               vancho, valto)
        ancho, alto = foto.get_width(), foto.get_height()
        fila, canales, datos = foto.get_rowstride(), foto.get_n_channels(), foto.get_pixels()

        def color(x, y):
            i = y * fila + x * canales
            return bytes(datos[i:i + 3])

        negro, blanco = b"\0\0\0", b"\xff\xff\xff"
        tramo = b"\0" * (canales * 8)
        encontrados = []
        for y in range(1, alto - 1):
            inicio = y * fila
            fin = inicio + ancho * canales
            i = datos.find(tramo, inicio + canales, fin)
            while i >= 0:
                x = (i - inicio) // canales
                if (i - inicio) % canales or color(x - 1, y) == negro \
                        or color(x, y - 1) == negro:
                    i = datos.find(tramo, i + 1, fin)
                    continue
                grueso = largo = caida = 0
                while grueso < 16 and x + grueso < ancho and y + grueso < alto \
                        and color(x + grueso, y + grueso) == negro:
                    grueso += 1
                while x + largo < ancho and color(x + largo, y) == negro:
                    largo += 1
                while y + caida < alto and color(x, y + caida) == negro:
                    caida += 1
                if x + grueso < ancho and y + grueso < alto \
                        and color(x + grueso, y + grueso) == blanco \
                        and largo > 4 * grueso and caida > 4 * grueso:
                    encontrados.append((vx + x + grueso, vy + y + grueso, largo - 2 * grueso,
                                        caida - 2 * grueso, grueso))
                i = datos.find(tramo, inicio + (x + largo) * canales, fin)
        return encontrados


def esperar(condicion, que, juego):
    limite = time.monotonic() + partida.TOPE
    while True:
        valor = condicion()
        if valor:
            return valor
        if juego.poll() is not None:
            raise Fallo(f"el juego terminó mientras se esperaba {que}")
        if time.monotonic() > limite:
            raise Fallo(f"no pasó {que}")
        time.sleep(0.05)


def medir(programa, escala, raiz):
    """Cada paso a una escala: (teclas, celda, lugar del árbol, lugar en la pantalla)."""
    procesos = []
    entorno = partida.preparar_entorno(raiz)
    filas = []
    try:
        # La ventana entera a escala 2 cabe en la pantalla.
        partida.arrancar_xvfb(entorno, procesos, "2560x1600x24")
        partida.arrancar_bus(entorno, procesos)
        partida.correr(entorno, "gsettings", "set", "org.gnome.desktop.interface",
                       "toolkit-accessibility", "true")
        procesos.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=entorno,
            start_new_session=True))
        juego_entorno = dict(entorno)
        juego_entorno["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        juego_entorno["QT_SCALE_FACTOR"] = str(escala)
        juego = subprocess.Popen([programa], env=juego_entorno, start_new_session=True,
                                 stderr=subprocess.DEVNULL)
        procesos.append(juego)
        ventana = subprocess.run(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", r"^Zefrona 1\.6$"],
            env=entorno, check=True, timeout=partida.TOPE, capture_output=True,
            text=True).stdout.split()[0]
        partida.correr(entorno, "xdotool", "windowfocus", "--sync", ventana)
        geometria = dict(linea.split("=") for linea in subprocess.run(
            ["xdotool", "getwindowgeometry", "--shell", ventana], env=entorno, check=True,
            timeout=partida.TOPE, capture_output=True, text=True).stdout.split())
        rectangulo = tuple(int(geometria[k]) for k in ("X", "Y", "WIDTH", "HEIGHT"))
        # Esta prueba habla con el bus de la partida; nada más de este proceso lo usa.
        for variable in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[variable] = entorno[variable]
        pantalla = Pantalla()
        # La primera flecha muestra el aro en la celda del foco sin moverlo: Up contra el borde.
        partida.teclas(entorno, "Up")
        anterior = None
        for pulsar, nombre in PASOS:
            if pulsar:
                partida.teclas(entorno, *pulsar)
            _, caja = esperar(lambda: (pantalla.foco() or ("", None))[0] == nombre
                              and pantalla.foco(), f"el foco en «{nombre}»", juego)
            # El aro se pinta después de que el foco llega: se espera uno solo a la vista, que
            # no sea el del paso anterior (cada paso mueve el cursor).
            vistos = []

            def aro_nuevo():
                vistos[:] = pantalla.aro(rectangulo)
                return len(vistos) == 1 and vistos[0] != anterior

            try:
                esperar(aro_nuevo, "el aro en otra celda", juego)
            except Fallo:
                pass
            anterior = vistos[0] if len(vistos) == 1 else None
            filas.append((" ".join(pulsar) or "-", nombre, caja,
                          [tuple(a[:4]) for a in vistos], [a[4] for a in vistos]))
    finally:
        partida.terminar(procesos)
    return filas


def una_escala(programa, escala):
    """Un proceso por escala: da sus filas como JSON."""
    raiz = tempfile.mkdtemp(prefix="zefrona-lupa-")
    try:
        print(json.dumps(medir(programa, escala, raiz)), flush=True)
    except Fallo as fallo:
        print(f"FALLA: {fallo}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(raiz, ignore_errors=True)
    return 0


def main():
    if len(sys.argv) == 3:
        return una_escala(os.path.abspath(sys.argv[1]), int(sys.argv[2]))
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    errores = []
    tabla = ["| escala | teclas | celda | lugar en el árbol | dentro del aro en la pantalla |",
             "|---|---|---|---|---|"]
    for escala in ESCALAS:
        corrida = subprocess.run([sys.executable, os.path.abspath(__file__), sys.argv[1],
                                  str(escala)], capture_output=True, text=True,
                                 timeout=10 * partida.TOPE)
        sys.stderr.write(corrida.stderr)
        if corrida.returncode != 0:
            errores.append(f"a escala {escala} no se pudo medir")
            continue
        for pulsar, nombre, caja, aros, gruesos in json.loads(corrida.stdout.splitlines()[-1]):
            caja, aros = tuple(caja), [tuple(a) for a in aros]
            en_pantalla = " o ".join(str(a) for a in aros) or "(no se vio el aro)"
            tabla.append(f"| {escala} | {pulsar} | {nombre} | {caja} | {en_pantalla} |")
            if len(aros) != 1 or aros[0] != caja or gruesos[0] != ARO * escala:
                errores.append(f"a escala {escala}, tras {pulsar}, «{nombre}»: el árbol dice "
                               f"{caja}, la pantalla {en_pantalla}")
    print("\n".join(tabla), flush=True)
    for error in errores:
        print(f"FALLA: {error}", file=sys.stderr)
    return 1 if errores else 0


if __name__ == "__main__":
    sys.exit(main())
