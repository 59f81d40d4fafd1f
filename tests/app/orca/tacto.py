"""Lo que la línea braille mostró en cada paso de la partida, junto a lo que Orca dijo.

La partida y sus esperas son las de la voz (guion.py, oido.py): cada paso espera lo que Orca
dice. Aquí además cada frase dicha se busca en la línea, como la lee quien no oye, según su clase
en la tabla LINEA: en las 40 celdas que se ven, o en la línea entera, que se lee avanzando y
retrocediendo por ella (las órdenes FwinLt y FwinRt de brltty, como las teclas de un aparato).
Lo que la línea muestra pasa por el mismo corte en frases que lo dicho: sin nombres de papel y
cortado en los puntos.
"""
import re
import time

from oido import JUNTAS, Fallo, Oido, frases_de

# Dónde se lee cada clase de frase de guion.py.
EN_LAS_40 = "en las 40 celdas"  # lo que se ve sin moverse: la celda del foco
EN_LA_LINEA = "en la línea"  # se puede leer avanzando o retrocediendo: avisos, cajas, nombres
SOLO_VOZ = "solo de viva voz"  # Orca no lo pone en la línea
LINEA = {
    "ventana": EN_LA_LINEA,
    "instruccion": EN_LA_LINEA,
    "mia": EN_LA_LINEA,
    "tuya": EN_LA_LINEA,
    # El tamaño de la tabla Orca lo dice al entrar, y en la línea no lo muestra.
    "tabla": SOLO_VOZ,
    # La celda: su estado y la coordenada que cambió, a la vista sin mover la línea.
    "celda": EN_LAS_40,
    "por la columna": EN_LAS_40,
    "por la fila": EN_LAS_40,
    "marca": EN_LAS_40,
    # Los avisos y las cajas, enteros.
    "borde": EN_LA_LINEA,
    "puesto": EN_LA_LINEA,
    "ultimo puesto": EN_LA_LINEA,
    "tu tiro al agua": EN_LA_LINEA,
    "tu tiro": EN_LA_LINEA,
    "piensa": EN_LA_LINEA,
    "mi tiro al agua": EN_LA_LINEA,
    "mi tiro": EN_LA_LINEA,
    "tu turno": EN_LA_LINEA,
    "aceptar": EN_LAS_40,
    "le diste": EN_LA_LINEA,
    "lo hundiste": EN_LA_LINEA,
    "ganaste": EN_LA_LINEA,
    "te di": EN_LA_LINEA,
    "te lo hundi": EN_LA_LINEA,
    "acerca": EN_LA_LINEA,
    "ok": EN_LAS_40,
    "horizontal": EN_LAS_40,
    "informacion del sistema": EN_LAS_40,
}

# Dónde pone una versión de Orca lo que no pone donde las otras. Orca 48 no muestra la caja ni el
# cuadro junto al botón con el foco: el juego pone sus palabras en el nombre del botón, delante de
# él, y el botón queda en la misma línea tras ellas, a uno o más avances de distancia.
LINEA_EN = {
    48: {"aceptar": EN_LA_LINEA, "ok": EN_LA_LINEA},
}

# Lo que una versión de Orca no pone en la línea, y se anota en la tabla sin hacer fallar la
# prueba. Orca 48 no muestra en la línea nada de lo que rodea al foco, como la rejilla de la celda:
# braille_generator.py, _generate_ancestors (línea 224), lo muestra solo con el ajuste
# enableBrailleContext, que ya no está en su settings.py, y settings_manager.get_setting (línea
# 298) da None por un ajuste que no está. Lo que sí muestra de un botón con el foco
# (_generate_push_button, línea 1146: sus rótulos, su nombre, su papel y su descripción) lo dice
# también al llegar a él (speech_generator.py, línea 3483): el nombre de la rejilla en la celda
# se oiría en cada flecha. Con orca.settings.enableBrailleContext = True en
# orca-customizations.py, Orca 48 la muestra como Orca 43.
FUERA_DEL_FOCO = ("Orca 48 no muestra lo que rodea al foco sin enableBrailleContext "
                  "(braille_generator.py, _generate_ancestors)")
NO_LLEGA = {
    48: {"mia": FUERA_DEL_FOCO, "tuya": FUERA_DEL_FOCO},
}

# Cuánto puede tardar la línea en mostrar lo que Orca ya dijo: Orca escribe en la línea junto
# con la voz, en milésimas.
TARDANZA = 3.0
# Tras una orden de avanzar o retroceder, cuánto se espera que la línea cambie: si no cambia,
# la línea no tiene más de ese lado.
QUIETA = 1.0
# Cuántas ventanas de 40 celdas se leen a cada lado, a lo sumo.
VENTANAS = 8


def como_frases(texto):
    """Lo que muestra la línea como la fila de frases de lo dicho, unidas con ". "."""
    return ". ".join(frases_de(texto))


def unir(ventanas):
    """Las ventanas leídas una tras otra, como una línea. Una ventana puede empezar dentro de la
    anterior (al avanzar Orca no corta una palabra, y al retroceder no siempre llega al principio
    de la línea, que se vio al aparecer): lo que repite va una sola vez."""
    linea = ""
    for ventana in ventanas:
        ventana = ventana.rstrip()
        desde = next((p for p in range(len(linea)) if ventana.startswith(linea[p:])),
                     len(linea))
        if desde == len(linea) and linea and not linea.endswith(" "):
            # Sin nada en común, la ventana anterior terminó en un blanco que se vio cortado.
            linea += " "
            desde = len(linea)
        linea = linea[:desde] + ventana
    return linea


def seguidas(ventanas):
    """Cada ventana y las que la siguen, hasta JUNTAS, como frases: lo que se dice en un
    enunciado la línea puede mostrarlo en dos (la celda, y después el aviso)."""
    return [". ".join(filter(None, (como_frases(v) for v in ventanas[i:j])))
            for i in range(len(ventanas)) for j in range(i + 1, min(i + JUNTAS, len(ventanas)) + 1)]


class Tacto(Oido):
    """El oído de la partida, con la línea braille al lado."""

    def __init__(self, version, linea, *argumentos):
        super().__init__(*argumentos)
        self.linea = linea
        self.no_llega = NO_LLEGA.get(version, {})
        self.donde = {**LINEA, **LINEA_EN.get(version, {})}
        self.version = version
        self.no_llegaron = []
        self.desde_tecla = 0  # la primera línea braille del paso
        self.vistas = []  # (qué, lo que mostró la línea) para la tabla del final
        self.faltas = []

    def teclas(self, *nombres):
        self.desde_tecla = self.linea.cuantas()
        super().teclas(*nombres)

    def paso(self, que, pulsar, *esperadas):
        dichas = super().paso(que, pulsar, *esperadas)
        self._tocar(que, esperadas)
        return dichas

    def _ventanas(self):
        """Las ventanas que se vieron en el paso, empezando por la que ya estaba."""
        anteriores = self.linea.desde(max(self.desde_tecla - 1, 0))[:1] \
            if self.desde_tecla else []
        vistas = []
        for _, texto, _ in anteriores + self.linea.desde(self.desde_tecla):
            if texto not in vistas[-1:]:
                vistas.append(texto)
        return vistas

    def _mover(self, orden):
        """Manda la orden y da la ventana nueva, o None si la línea no cambió."""
        antes = self.linea.cuantas()
        actual = self.linea.desde(antes - 1)[0][1] if antes else ""
        self.linea.orden(orden)
        limite = time.monotonic() + QUIETA
        while time.monotonic() < limite:
            for _, texto, _ in self.linea.desde(antes):
                if texto != actual:
                    return texto
            time.sleep(0.05)
        return None

    def _linea_entera(self):
        """La línea de la ventana que se ve, entera: se retrocede hasta su principio y se lee
        avanzando hasta su final."""
        for _ in range(VENTANAS):
            if self._mover("FwinLt") is None:
                break
        ventanas = [self.linea.desde(self.linea.cuantas() - 1)[0][1]]
        for _ in range(VENTANAS):
            ventana = self._mover("FwinRt")
            if ventana is None:
                break
            ventanas.append(ventana)
        return unir(ventanas)

    def _tocar(self, que, esperadas):
        """Busca en la línea cada frase dicha en el paso, según su clase."""
        buscadas = [(frase, self.donde.get(getattr(frase, "nombre", None), EN_LA_LINEA))
                    for frase in esperadas]
        buscadas = [(frase, donde) for frase, donde in buscadas if donde != SOLO_VOZ]
        sabidas = [frase for frase, _ in buscadas
                   if getattr(frase, "nombre", None) in self.no_llega]
        # Lo que llegue mientras se busca es también del paso que sigue.
        siguiente = self.linea.cuantas()
        limite = time.monotonic() + TARDANZA
        faltan = buscadas
        while True:
            ventanas = self._ventanas()
            textos = seguidas(ventanas)
            faltan = [(frase, donde) for frase, donde in faltan
                      if not any(re.search(frase, texto) for texto in textos)]
            if not faltan or time.monotonic() > limite:
                break
            time.sleep(0.05)
        leidas = []
        if any(donde == EN_LA_LINEA for _, donde in faltan):
            entera = self._linea_entera()
            leidas.append(entera)
            # La línea entera, y con el principio que mostró alguna ventana del paso.
            textos = [como_frases(unir([ventana, entera])) for ventana in ventanas]
            faltan = [(frase, donde) for frase, donde in faltan
                      if donde != EN_LA_LINEA or not any(re.search(frase, texto)
                                                         for texto in textos)]
        self.vistas.append((que, [v.rstrip() for v in ventanas], leidas))
        print("    línea: " + " | ".join(repr(v.rstrip()) for v in ventanas)
              + "".join(f" / entera: {entera.rstrip()!r}" for entera in leidas), flush=True)
        for frase, donde in faltan:
            if frase in sabidas:
                self.no_llegaron.append(f"{que}: {frase.nombre}")
                print(f"    no llega con Orca {self.version}: {frase!r}", flush=True)
                continue
            self.faltas.append(f"{que}: no se leyó {donde} {frase!r}")
            print(f"    FALTA {donde}: {frase!r}", flush=True)
        self.desde_tecla = siguiente

    def revisar(self):
        if self.faltas:
            raise Fallo(f"la línea braille no mostró {len(self.faltas)} frases dichas; la "
                        f"primera: {self.faltas[0]}")

    def tabla(self, titulo):
        primeros = {}
        for que, vistas, leidas in self.vistas:
            primeros.setdefault(que, (vistas, leidas))
        filas = [super().tabla(titulo), "", f"### {titulo}, la línea braille de 40 celdas", "",
                 "| paso | lo que mostró la línea | la línea entera, leída avanzando |",
                 "|---|---|---|"]
        for que, (vistas, leidas) in primeros.items():
            texto = " / ".join(f"`{v}`" for v in vistas if v).replace("|", "\\|") or "(nada)"
            entera = " / ".join(f"`{v.rstrip()}`" for v in leidas).replace("|", "\\|")
            filas.append(f"| {que} | {texto} | {entera} |")
        if self.no_llegaron:
            veces = {}
            for cual in self.no_llegaron:
                veces[cual] = veces.get(cual, 0) + 1
            motivos = sorted({self.no_llega[cual.rsplit(": ", 1)[1]] for cual in veces})
            filas += ["", f"No llegan a la línea con Orca {self.version}: "
                      + "; ".join(f"{cual} ({n})" for cual, n in veces.items())
                      + ". Por qué: " + "; ".join(motivos) + "."]
        return "\n".join(filas)
