"""Lo que Orca dice, leído de su registro de depuración como una fila de frases.

Cada versión de Orca dice lo mismo a su manera: una pone el papel del objeto antes del nombre y
otra después ("push button", "button"), una dice un aviso en un solo enunciado ("notification
Tu turno.") y otra en dos ("notification", "Tu turno"). Aquí cada enunciado se corta en frases
por sus puntos, y a cada frase se le sacan los nombres de papel del principio y del final: de
las dos versiones queda la misma fila de frases, que es lo que la tabla de guion.py compara.
"""
import re
import time

# Los nombres de papel que Orca dice junto a lo que muestra el programa, en inglés (la prueba lo
# corre con el idioma C) y en castellano. No cuentan como palabras de lo dicho.
PAPELES = (
    "push button", "toggle button", "button", "botón",
    "notification", "notificación", "alert", "alerta",
    "dialog", "diálogo", "frame", "marco",
    "table", "tabla", "table cell", "cell", "celda",
    "column header", "row header", "encabezado de columna", "encabezado de fila",
    "label", "etiqueta",
)
_PAPEL = "|".join(re.escape(papel) for papel in sorted(PAPELES, key=len, reverse=True))
_PAPEL_DELANTE = re.compile(rf"^(?:{_PAPEL})(?:\s+|$)")
_PAPEL_DETRAS = re.compile(rf"(?:^|\s+)(?:{_PAPEL})$")

# Un enunciado en el registro. Los de Orca 43 siguen pegados a la voz ('...'{...}), los de
# Orca 48 con un blanco; el texto puede llevar comillas simples.
_ENUNCIADO = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(?:\{.*\})?\s*$", re.DOTALL)
# Cada entrada del registro empieza con su hora; las líneas sin ella siguen a la anterior.
_ENTRADA = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# Las frases terminan en punto (Orca agrega uno en cada pausa); "1.6" no corta.
_FIN_DE_FRASE = re.compile(r"(?<=[.!?])\s+")
# Lo que la tabla espera como una frase puede llegar en hasta tantas frases seguidas.
JUNTAS = 4


def sin_papeles(frase):
    """La frase sin los nombres de papel de sus dos puntas."""
    anterior = None
    while frase != anterior:
        anterior = frase
        frase = _PAPEL_DELANTE.sub("", frase).strip()
        frase = _PAPEL_DETRAS.sub("", frase).strip()
    return frase


def frases_de(enunciado):
    """Las frases de un enunciado de Orca, sin papeles ni punto final; las vacías no quedan."""
    frases = []
    for trozo in _FIN_DE_FRASE.split(enunciado.strip()):
        trozo = sin_papeles(trozo.strip())
        trozo = sin_papeles(trozo[:-1].strip() if trozo.endswith(".") else trozo)
        if trozo:
            frases.append(trozo)
    return frases


def palabras(frase):
    return len(frase.split())


class Registro:
    """Lee el registro de Orca a medida que crece y da sus enunciados, enteros."""

    def __init__(self, camino):
        self.camino = camino
        self.posicion = 0
        self.resto = ""
        self.entrada = None

    def nuevos(self):
        try:
            with open(self.camino, encoding="utf-8", errors="replace") as archivo:
                archivo.seek(self.posicion)
                nuevo = archivo.read()
                self.posicion = archivo.tell()
        except FileNotFoundError:
            return []
        lineas = (self.resto + nuevo).split("\n")
        self.resto = lineas.pop()
        enunciados = []
        for linea in lineas:
            if _ENTRADA.match(linea):
                enunciados += self._cerrar()
                self.entrada = linea
            elif self.entrada is not None:
                self.entrada += "\n" + linea
        # Una entrada se cierra cuando empieza la siguiente; la última, si ya está completa.
        if self.entrada is not None and _ENUNCIADO.search(self.entrada):
            enunciados += self._cerrar()
        return enunciados

    def _cerrar(self):
        entrada, self.entrada = self.entrada, None
        encontrado = _ENUNCIADO.search(entrada) if entrada else None
        return [encontrado.group(1)] if encontrado else []


class Fallo(Exception):
    pass


class Frase(str):
    """Una frase que se espera, con el nombre de su clase en la tabla de frases."""

    def __new__(cls, texto, nombre=None):
        frase = super().__new__(cls, texto)
        frase.nombre = nombre if nombre is not None else getattr(texto, "nombre", None)
        return frase


class EnCualquierLugar(Frase):
    """Una frase que se espera en el paso, antes o después de las otras."""


class Oido:
    """Las frases que Orca dijo, en orden, y los pasos de la partida que las esperan."""

    def __init__(self, registro, vivos, teclas, tope):
        self.registro = Registro(registro)
        self.vivos = vivos
        self.pulsar = teclas
        self.tope = tope
        self.frases = []
        self.visto = 0  # las frases anteriores ya se usaron en un paso
        self.pasos = []  # (qué, teclas, frases dichas) para la tabla del final

    def leer(self):
        for enunciado in self.registro.nuevos():
            self.frases += frases_de(enunciado)

    def esperar(self, patrones, que, desde=None, usadas=frozenset()):
        """Las primeras frases nuevas que cumplen alguno de los patrones (un nombre para cada
        uno): una frase entera o varias seguidas, unidas con ". ". Da el nombre, lo dicho y
        dónde empieza y termina. Busca desde la primera frase no usada en un paso, o desde la
        dada saltando las usadas; espera a que Orca lo diga, con un tope."""
        limite = time.monotonic() + self.tope
        reglas = {nombre: re.compile(patron) for nombre, patron in patrones.items()}
        while True:
            self.leer()
            for i in range(self.visto if desde is None else desde, len(self.frases)):
                for cuantas in range(1, min(JUNTAS, len(self.frases) - i) + 1):
                    if usadas & set(range(i, i + cuantas)):
                        break
                    dicho = ". ".join(self.frases[i:i + cuantas])
                    for nombre, regla in reglas.items():
                        if regla.fullmatch(dicho):
                            self.visto = max(self.visto, i + cuantas)
                            return nombre, dicho, i, i + cuantas
            self._vivos(que)
            if time.monotonic() > limite:
                dichas = "\n  ".join(self.frases[self.visto:]) or "(nada)"
                esperadas = " o ".join(repr(patron) for patron in patrones.values())
                raise Fallo(f"Orca no dijo {que} ({esperadas}); dijo:\n  {dichas}")
            time.sleep(0.05)

    def esperar_que(self, condicion, que):
        """Espera a que se cumpla la condición, con el mismo tope que para una frase."""
        limite = time.monotonic() + self.tope
        while not condicion():
            self._vivos(que)
            if time.monotonic() > limite:
                raise Fallo(f"no pasó {que}")
            time.sleep(0.05)

    def _vivos(self, que):
        """Falla si terminó alguno de los procesos que la prueba necesita."""
        for nombre, proceso in self.vivos.items():
            if proceso.poll() is not None:
                raise Fallo(f"{nombre} terminó mientras se esperaba {que}")

    def teclas(self, *nombres):
        """Aprieta las teclas; lo dicho antes de ellas no cuenta para lo que sigue, y en la
        tabla queda con el paso anterior."""
        self.leer()
        if self.pasos:
            self.pasos[-1][2].extend(self.frases[self.visto:])
        self.visto = len(self.frases)
        self.pulsar(*nombres)

    def _anotar(self, que, pulsar, desde):
        dichas = self.frases[desde:self.visto]
        self.pasos.append((que, list(pulsar), dichas))
        print(f"{que} [{' '.join(pulsar) or '-'}]: " + " | ".join(dichas), flush=True)
        return dichas

    def paso(self, que, pulsar, *esperadas):
        """Aprieta las teclas y espera, en orden, cada frase; sin teclas, sigue lo que ya se
        esperaba. Una frase EnCualquierLugar puede llegar antes o después de las otras,
        dentro del paso. Da las frases dichas en el paso."""
        if pulsar:
            self.teclas(*pulsar)
        desde = self.visto
        usadas = set()
        for esperada in esperadas:
            if not isinstance(esperada, EnCualquierLugar):
                _, _, inicio, fin = self.esperar({"frase": esperada}, que)
                usadas.update(range(inicio, fin))
        for esperada in esperadas:
            if isinstance(esperada, EnCualquierLugar):
                _, _, inicio, fin = self.esperar({"frase": esperada}, que, desde, usadas)
                usadas.update(range(inicio, fin))
        return self._anotar(que, pulsar, desde)

    def alguna(self, que, pulsar, **patrones):
        """Aprieta las teclas y espera una frase de alguno de los patrones: da cuál y la frase."""
        if pulsar:
            self.teclas(*pulsar)
        desde = self.visto
        nombre, frase, _, _ = self.esperar(patrones, que)
        self._anotar(que, pulsar, desde)
        return nombre, frase

    def revisar(self):
        """Al final de la partida: lo que no se cumplió sin detenerla."""

    def tabla(self, titulo):
        """Cada clase de paso, la primera vez que se dio, con lo que Orca dijo y sus palabras sin
        contar los papeles, y cuántas veces se dio."""
        veces = {}
        primeros = {}
        for que, pulsar, dichas in self.pasos:
            veces[que] = veces.get(que, 0) + 1
            primeros.setdefault(que, (pulsar, dichas))
        filas = [f"### {titulo}", "", "| paso | teclas | veces | lo que dijo Orca | palabras |",
                 "|---|---|---|---|---|"]
        for que, (pulsar, dichas) in primeros.items():
            texto = " / ".join(dichas).replace("|", "\\|") or "(nada)"
            cuentas = [palabras(frase) for frase in dichas]
            cuenta = " + ".join(map(str, cuentas)) or "0"
            if len(cuentas) > 1:
                cuenta += f" = {sum(cuentas)}"
            filas.append(f"| {que} | {' '.join(pulsar) or '-'} | {veces[que]} | {texto} | "
                         f"{cuenta} |")
        return "\n".join(filas)
