#!/usr/bin/python3
"""Una partida corta jugada con el teclado solo, con Orca escuchando.

El programa real corre en un Xvfb propio, sobre un bus de sesión propio con el bus de
accesibilidad, y Orca lo lee. La voz no sale a ningún lado (speech-dispatcher con la salida
nula de libao); lo que Orca dice se lee de su registro de depuración, línea por línea. Cada paso
aprieta teclas y espera a que Orca diga las frases de la tabla, nunca un tiempo fijo.

Uso: partida_con_orca.py PROGRAMA
"""
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Sin dejar __pycache__ en el árbol de fuentes.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import guion  # noqa: E402

# Tope para cada espera: Orca y el juego contestan en décimas; la computadora tarda cuatro
# segundos en tirar.
TOPE = 30.0

# Orca, como lo arranca /usr/bin/orca, pero sin sus dos pasos que miran todo el equipo: su
# "--replace" mata a todo proceso llamado orca del mismo usuario, y sin él Orca no arranca si hay
# otro; las pruebas en paralelo se matarían o se negarían unas a otras. Este proceso se llama
# python3, así que ningún otro Orca lo toca. El registro se abre con búfer de línea: si no, Orca
# lo escribe de a bloques y no se puede seguir lo que dice.
ORCA_CON_REGISTRO_POR_LINEA = r"""
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
from orca import orca
configuracion = orca.getSettingsManager()
configuracion.activate(None, {})
sys.path.insert(0, configuracion.getPrefsDir())
sys.exit(orca.main())
"""

DICHO = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(\{.*\})?\s*$")


class Fallo(Exception):
    pass


class Oido:
    """Lo que Orca dijo, en orden, leído del registro a medida que crece."""

    def __init__(self, registro, vivos, teclas, enfocar):
        self.registro = registro
        self.enfocar = enfocar
        self.vivos = vivos
        self.teclas = teclas
        self.frases = []
        self.resto = ""
        self.posicion = 0
        self.visto = 0  # las frases anteriores ya se usaron en un paso
        self.ultima = 0

    def leer(self):
        if not os.path.exists(self.registro):
            return
        with open(self.registro, encoding="utf-8", errors="replace") as archivo:
            archivo.seek(self.posicion)
            nuevo = archivo.read()
            self.posicion = archivo.tell()
        lineas = (self.resto + nuevo).split("\n")
        self.resto = lineas.pop()
        for linea in lineas:
            encontrado = DICHO.search(linea)
            if encontrado:
                self.frases.append(encontrado.group(1))

    def esperar(self, patron, que):
        """La primera frase nueva que cumple el patrón; espera a que Orca la diga."""
        limite = time.monotonic() + TOPE
        regla = re.compile(patron)
        while True:
            self.leer()
            for i in range(self.visto, len(self.frases)):
                if regla.search(self.frases[i]):
                    self.ultima = i
                    self.visto = i + 1
                    return self.frases[i]
            for nombre, proceso in self.vivos.items():
                if proceso.poll() is not None:
                    raise Fallo(f"{nombre} terminó mientras se esperaba {que}")
            if time.monotonic() > limite:
                dichas = "\n  ".join(self.frases[self.visto:]) or "(nada)"
                raise Fallo(f"Orca no dijo {que} ({patron!r}); dijo:\n  {dichas}")
            time.sleep(0.05)

    def otra_vez(self):
        """La última frase encontrada vuelve a contar para la espera siguiente."""
        self.visto = self.ultima

    def anotar(self, que, pulsar, dichas):
        print(f"{que} [{' '.join(pulsar) or '-'}]: " + " | ".join(dichas), flush=True)

    def paso(self, que, pulsar, *esperadas):
        """Aprieta las teclas y espera, en orden, cada frase; sin teclas, sigue lo que ya se
        esperaba."""
        if pulsar:
            # Lo dicho antes de las teclas no cuenta para ellas.
            self.leer()
            self.visto = len(self.frases)
            self.teclas(*pulsar)
        dichas = [self.esperar(patron, que) for patron in esperadas]
        self.anotar(que, pulsar, dichas)
        return dichas

    def alguna(self, que, pulsar, **patrones):
        """Aprieta las teclas y espera una frase de alguno de los patrones: da cuál y la frase."""
        if pulsar:
            # Lo dicho antes de las teclas no cuenta para ellas.
            self.leer()
            self.visto = len(self.frases)
            self.teclas(*pulsar)
        todos = "|".join(f"(?P<{nombre}>{patron})" for nombre, patron in patrones.items())
        frase = self.esperar(todos, que)
        return re.search(todos, frase).lastgroup, [frase]


def preparar_entorno(raiz):
    """Carpetas propias para todo: nada toca las del equipo ni las de otras pruebas."""
    entorno = dict(os.environ)
    for variable in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "QT_QPA_PLATFORM", "SPEECHD_ADDRESS", "XAUTHORITY", "DISPLAY"):
        entorno.pop(variable, None)
    carpetas = {
        "HOME": "casa",
        "XDG_RUNTIME_DIR": "run",
        "XDG_CONFIG_HOME": "config",
        "XDG_DATA_HOME": "datos",
        "XDG_CACHE_HOME": "cache",
    }
    for variable, nombre in carpetas.items():
        camino = os.path.join(raiz, nombre)
        os.makedirs(camino, mode=0o700)
        entorno[variable] = camino
    # Orca en inglés: las frases de la tabla llevan los nombres de papel de Orca sin traducir.
    entorno["LANG"] = "C.UTF-8"
    entorno["LC_ALL"] = "C.UTF-8"
    entorno["GSETTINGS_BACKEND"] = "dconf"
    # Sin sistema de sonido libao se cuelga, y Orca con él: la salida nula no espera a nadie.
    with open(os.path.join(entorno["HOME"], ".libao"), "w") as ao:
        ao.write("default_driver=null\n")
    voz = os.path.join(entorno["XDG_CONFIG_HOME"], "speech-dispatcher")
    os.makedirs(voz)
    with open(os.path.join(voz, "speechd.conf"), "w") as conf:
        conf.write('AudioOutputMethod "libao"\nDefaultModule dummy\n'
                   'AddModule "dummy" "sd_dummy" ""\nLogLevel 1\nLogDir "%s"\n' % voz)
    return entorno


def arrancar_xvfb(entorno, procesos):
    leer, escribir = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(escribir), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
        pass_fds=[escribir], env=entorno, stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL, start_new_session=True)
    procesos.append(xvfb)
    os.close(escribir)
    with os.fdopen(leer, "rb") as tubo:
        numero = tubo.readline().strip()
    if not numero:
        raise Fallo("Xvfb no dio su pantalla")
    entorno["DISPLAY"] = ":" + numero.decode()


def arrancar_bus(entorno, procesos):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           env=entorno, stdout=subprocess.PIPE, start_new_session=True)
    procesos.append(bus)
    direccion = bus.stdout.readline().decode().strip()
    if not direccion:
        raise Fallo("el bus de sesión no dio su dirección")
    entorno["DBUS_SESSION_BUS_ADDRESS"] = direccion


def correr(entorno, *orden):
    subprocess.run(list(orden), env=entorno, check=True, timeout=TOPE)


def teclas(entorno, *nombres):
    correr(entorno, "xdotool", "key", "--delay", "80", *nombres)


def jugar(programa, entorno, procesos):
    registro = os.path.join(entorno["HOME"], "orca.log")
    vivos = {}
    ventana = []
    oido = Oido(registro, vivos, lambda *nombres: teclas(entorno, *nombres),
                lambda: correr(entorno, "xdotool", "windowfocus", "--sync", ventana[0]))

    correr(entorno, "gsettings", "set", "org.gnome.desktop.interface",
           "toolkit-accessibility", "true")
    correr(entorno, "gsettings", "set", "org.gnome.desktop.a11y.applications",
           "screen-reader-enabled", "true")
    bus_a11y = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                env=entorno, start_new_session=True)
    procesos.append(bus_a11y)
    vivos["el bus de accesibilidad"] = bus_a11y
    orca = subprocess.Popen(["/usr/bin/python3", "-c", ORCA_CON_REGISTRO_POR_LINEA, registro],
                            env=entorno, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    procesos.append(orca)
    vivos["Orca"] = orca
    oido.esperar(r"^Screen reader on\.$", "que está en marcha")

    juego_entorno = dict(entorno)
    juego_entorno["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    juego = subprocess.Popen([programa], env=juego_entorno, start_new_session=True)
    procesos.append(juego)
    vivos["el juego"] = juego

    # Sin gestor de ventanas nadie da el foco a la ventana al abrirse: se lo da xdotool, como lo
    # haría el escritorio.
    ventana += subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", r"^Zefrona 1\.6$"],
        env=entorno, check=True, timeout=TOPE, capture_output=True, text=True).stdout.split()[:1]
    oido.enfocar()
    guion.jugar(oido, oido.teclas)


def main():
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    programa = os.path.abspath(sys.argv[1])
    raiz = tempfile.mkdtemp(prefix="zefrona-orca-")
    procesos = []
    resultado = 1
    entorno = preparar_entorno(raiz)
    try:
        arrancar_xvfb(entorno, procesos)
        arrancar_bus(entorno, procesos)
        jugar(programa, entorno, procesos)
        resultado = 0
    except (Fallo, AssertionError) as fallo:
        print(f"FALLA: {fallo}", file=sys.stderr)
    finally:
        pid_voz = os.path.join(entorno["XDG_RUNTIME_DIR"], "speech-dispatcher", "pid",
                               "speech-dispatcher.pid")
        otros = []
        if os.path.exists(pid_voz):
            with open(pid_voz) as archivo:
                otros.append(int(archivo.read().strip() or 0))
        for proceso in reversed(procesos):
            try:
                os.killpg(proceso.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proceso.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(proceso.pid, signal.SIGKILL)
        for pid in otros:
            if pid > 0:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        if os.environ.get("ZEFRONA_ORCA_GUARDAR"):
            shutil.copy(os.path.join(entorno["HOME"], "orca.log"),
                        os.environ["ZEFRONA_ORCA_GUARDAR"])
        shutil.rmtree(raiz, ignore_errors=True)
    return resultado


if __name__ == "__main__":
    sys.exit(main())
