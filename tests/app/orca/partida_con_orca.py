#!/usr/bin/python3
"""Una partida entera jugada con el teclado solo, con Orca escuchando.

El programa real corre en un Xvfb propio, sobre un bus de sesión propio con el bus de
accesibilidad, y Orca lo lee. La voz no sale a ningún lado (speech-dispatcher con la salida
nula de libao); lo que Orca dice se lee de su registro de depuración a medida que lo escribe
(oido.py). Cada paso aprieta teclas y espera a que Orca diga las frases de la tabla de guion.py,
nunca un tiempo fijo. El reloj del juego queda fijo, y con él su azar: la partida es siempre la
misma, y plan_de_partida la cuenta de antemano (plan.py).

Al final da una tabla con lo que Orca dijo en cada clase de paso y sus palabras, y falla si el
juego escribió en su salida de errores que el árbol accesible dio objetos que ya no están o
eventos de texto de objetos sin texto.

Uso: partida_con_orca.py PROGRAMA PLAN_DE_PARTIDA
"""
import glob
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

# Sin dejar __pycache__ en el árbol de fuentes.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import guion  # noqa: E402
import plan  # noqa: E402
from oido import Fallo, Oido  # noqa: E402

# Tope para cada espera: Orca y el juego contestan en décimas; la computadora tarda cuatro
# segundos en tirar.
TOPE = 30.0

# Orca, arrancado por el mismo /usr/bin/orca de cada versión (que sabe cómo preparar la suya),
# pero sin sus dos pasos que miran todo el equipo: su "--replace" mata a todo proceso llamado orca
# del mismo usuario, y sin él Orca no arranca si hay otro; las pruebas en paralelo se matarían o
# se negarían unas a otras. Por eso no se cambia el nombre del proceso (sigue siendo python3) ni
# se buscan otros Orcas. El registro se abre aquí con búfer de línea: si no, Orca lo escribe de a
# bloques y no se puede seguir lo que dice.
ORCA_CON_REGISTRO_POR_LINEA = r"""
import sys
from orca import debug
debug.debugLevel = debug.LEVEL_ALL
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)
lanzador = {"__name__": "lanzador_de_orca", "__file__": "/usr/bin/orca"}
with open("/usr/bin/orca", encoding="utf-8") as fuente:
    exec(compile(fuente.read(), "/usr/bin/orca", "exec"), lanzador)
lanzador["setProcessName"] = lambda nombre: False
lanzador["otherOrcas"] = lambda: []
# Sin el eco de las teclas: lo que se compara es lo que dice el juego.
sys.argv = ["orca", "--disable", "key-echo"]
sys.exit(lanzador["main"]())
"""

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


def arrancar_xvfb(entorno, procesos, pantalla="1024x768x24"):
    leer, escribir = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(escribir), "-screen", "0", pantalla, "-nolisten", "tcp"],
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


# La hora del día con que el juego siembra su azar, fija: siempre la misma partida. El reloj
# del juego queda quieto en ella; sus temporizadores usan el reloj monótono, que sigue andando.
HORA_FIJA = "2026-01-01 12:00:00"
LIBFAKETIME = next(iter(sorted(glob.glob("/usr/lib/*/faketime/libfaketime.so.1"))), "")
SEGUNDOS_DESDE_LA_MEDIANOCHE = 12 * 3600

# Lo que el juego no debe escribir nunca bajo Orca: un objeto del árbol accesible pedido cuando
# ya no está, o un evento de texto de un objeto que no tiene texto.
AVISOS_PROHIBIDOS = re.compile(r"Could not find accessible on path|"
                               r"Received text event for invalid interface")


def jugar(programa, partida, entorno, procesos, errores, hacer_oido=Oido):
    registro = os.path.join(entorno["HOME"], "orca.log")
    vivos = {}
    ventana = []
    oido = hacer_oido(registro, vivos, lambda *nombres: teclas(entorno, *nombres), TOPE)
    oido.enfocar = lambda: correr(entorno, "xdotool", "windowfocus", "--sync", ventana[0])
    oido.enfocar_ventana = lambda titulo: correr(
        entorno, "xdotool", "search", "--sync", "--onlyvisible", "--name", titulo,
        "windowfocus", "--sync")
    oido.ventanas_con = lambda titulo: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", titulo], env=entorno,
        capture_output=True, text=True, timeout=TOPE).stdout.split()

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
    oido.esperar({"en marcha": r"Screen reader on"}, "que está en marcha")

    juego_entorno = dict(entorno)
    juego_entorno["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    juego_entorno["TZ"] = "UTC"
    # La biblioteca de faketime, cargada sin su programa: el programa anota cada corrida en un
    # semáforo y una memoria compartida con su número de proceso que quedan si lo matan, y una
    # corrida posterior con el mismo número no arranca.
    if not LIBFAKETIME:
        raise Fallo("no está libfaketime (/usr/lib/*/faketime/libfaketime.so.1)")
    juego_entorno["LD_PRELOAD"] = LIBFAKETIME
    juego_entorno["FAKETIME"] = HORA_FIJA
    juego_entorno["DONT_FAKE_MONOTONIC"] = "1"
    juego = subprocess.Popen([programa], env=juego_entorno, stderr=errores,
                             start_new_session=True)
    procesos.append(juego)
    vivos["el juego"] = juego

    # Sin gestor de ventanas nadie da el foco a la ventana al abrirse: se lo da xdotool, como lo
    # haría el escritorio.
    ventana += subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--name", r"^Zefrona 1\.6$"],
        env=entorno, check=True, timeout=TOPE, capture_output=True, text=True).stdout.split()[:1]
    oido.enfocar()
    try:
        guion.jugar(oido, partida)
        oido.revisar()
    finally:
        print("\n" + oido.tabla(orca_version()), flush=True)


def orca_version():
    salida = subprocess.run(["orca", "--version"], capture_output=True, text=True, timeout=TOPE)
    return (salida.stdout.strip().splitlines() or ["Orca"])[0]


def revisar_errores(camino):
    """Pasa la salida de errores del juego a la de la prueba y falla si trae avisos prohibidos."""
    with open(camino, encoding="utf-8", errors="replace") as archivo:
        lineas = archivo.read().splitlines()
    for linea in lineas:
        print(f"juego: {linea}", file=sys.stderr)
    prohibidas = [linea for linea in lineas if AVISOS_PROHIBIDOS.search(linea)]
    if prohibidas:
        raise Fallo(f"el juego avisó {len(prohibidas)} veces de objetos accesibles que ya no "
                    f"están o sin texto; el primero: {prohibidas[0]}")


def terminar(procesos):
    """Termina los procesos arrancados, del último al primero, cada uno con su grupo: primero con
    SIGTERM y, si a los 5 s sigue, con SIGKILL."""
    for proceso in reversed(procesos):
        try:
            os.killpg(proceso.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            proceso.wait(timeout=5)
        except subprocess.TimeoutExpired:
            os.killpg(proceso.pid, signal.SIGKILL)


def main(doc=__doc__, preparar=None):
    """Juega la partida. preparar(raiz, entorno, procesos), si está, arranca lo que Orca debe
    encontrar antes de abrirse y da la clase del oído que sigue la partida."""
    if len(sys.argv) != 3:
        print(doc, file=sys.stderr)
        return 2
    programa = os.path.abspath(sys.argv[1])
    raiz = tempfile.mkdtemp(prefix="zefrona-orca-")
    procesos = []
    resultado = 1
    entorno = preparar_entorno(raiz)
    errores = os.path.join(raiz, "juego.err")
    try:
        partida = plan.Partida(os.path.abspath(sys.argv[2]), SEGUNDOS_DESDE_LA_MEDIANOCHE)
        arrancar_xvfb(entorno, procesos)
        arrancar_bus(entorno, procesos)
        hacer_oido = preparar(raiz, entorno, procesos) if preparar else Oido
        with open(errores, "w") as salida:
            jugar(programa, partida, entorno, procesos, salida, hacer_oido)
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
        terminar(procesos)
        for pid in otros:
            if pid > 0:
                try:
                    os.kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        try:
            if os.path.exists(errores):
                revisar_errores(errores)
        except Fallo as fallo:
            print(f"FALLA: {fallo}", file=sys.stderr)
            resultado = 1
        if os.environ.get("ZEFRONA_ORCA_GUARDAR"):
            shutil.copy(os.path.join(entorno["HOME"], "orca.log"),
                        os.environ["ZEFRONA_ORCA_GUARDAR"])
        shutil.rmtree(raiz, ignore_errors=True)
    return resultado


if __name__ == "__main__":
    sys.exit(main())
