"""La partida que juega la prueba con Orca y lo que Orca debe decir en cada paso.

Lo que Orca dice llega como una fila de frases, sin los nombres de papel y cortada en los puntos
(oido.py). Cada frase de la tabla es una expresión regular que cubre una frase entera o varias
seguidas, unidas con ". ". El jugador usa solo el teclado.
"""
import re

import plan
from oido import EnCualquierLugar, Frase

# Todas las frases que la prueba espera, en un solo lugar. Los campos entre llaves se llenan con
# la celda, el tamaño o el estado de cada paso.
FRASES = {
    "ventana": r"Zefrona 1\.6",
    "instruccion": "Ubique los cinco barcos en el tablero de la derecha",
    # Cada rejilla es una tabla: al entrar, su nombre y la tabla (Orca dice "table with 10 rows
    # 10 columns"; "table" es un papel y se va), y después la celda con sus dos coordenadas.
    "mia": "Mis barcos, los de la computadora",
    "tuya": "Tus barcos",
    "tabla": "with 10 rows 10 columns",
    # Una celda dice primero lo que muestra y después la coordenada que cambió: la fila tras una
    # flecha por la columna, la columna tras una por la fila, y las dos al entrar a la rejilla.
    "celda": "{estado}, fila {fila}, columna {columna}",
    "por la columna": "{estado}, fila {fila}",
    "por la fila": "{estado}, columna {columna}",
    # Lo que muestra una celda, en palabras; cada palabra dice lo mismo en las dos rejillas.
    "sin disparar": "sin tirar",
    "agua mia": "agua",  # un tiro del jugador que erró
    "tocado mio": r"(tocado|hundido)( \d)?",
    "agua tuya": "mar",  # donde no hay barco del jugador
    "barco tuyo": "barco {tamano}",
    "tiro al agua": "agua",  # un tiro de la computadora que erró
    "tocado tuyo": "tocado {tamano}",
    "hundido tuyo": "(tocado|hundido) {tamano}",
    # Los avisos. Con Qt 6.8 el lector vuelve a leer solo la celda con el foco cuando cambia su
    # nombre, y el aviso no la repite; con Qt 6.4 la dice el aviso, sin coordenadas.
    "borde": r"Borde, (fila|columna) \d",
    "con la celda": r"{estado}(, (fila|columna) \d)*\. ",
    "puesto": r"{celda}Elegido: Barco {siguiente}",
    "ultimo puesto": r"{celda}Tu turno",
    "tu tiro al agua": r"{celda}Tu tiro fue: {fila},{columna}",
    "tu tiro": "Tu tiro fue: {fila},{columna}",
    "piensa": r"Mi turno\. Mi tiro es:",
    "mi tiro al agua": r"Mi tiro es: {fila},{columna}\. Le erré",
    "mi tiro": "Mi tiro es: {fila},{columna}",
    "tu turno": "Tu turno",
    "aceptar": "Aceptar",
    # Las cajas: título y texto tal como se ven. Orca dice el título y después el texto, en dos
    # frases o en una.
    "le diste": ("La maquina te habla", "Le diste a mi barco"),
    "lo hundiste": ("La máquina te habla", "y encima lo hundiste"),
    "ganaste": ("HAS GANADO!!!!!!", "He perdido. Pero la próxima me esforzaré más."),
    "te di": ("La máquina dice:", "Te dí"),
    "te lo hundi": ("La máquina te habla", "y encima te lo hundí"),
    # El cuadro Acerca del autor: su título, con el papel de diálogo en medio si Orca lo dice
    # en el mismo enunciado, y su agradecimiento; el foco en OK, y con Tab el otro botón.
    "acerca": r"Acerca del autor(\.? (dialog|diálogo))?\.? Muchas gracias por usar este "
              r"programa\. Para más información, ayuda, trucos y más visite "
              r"https://zefrona\.example",
    "ok": "OK",
    # La casilla que sigue a la rejilla propia; Orca dice además su papel y si está marcada.
    "horizontal": "Horizontal.*",
    "informacion del sistema": r"System Info\.*",
}


def frase(nombre, **campos):
    return Frase(FRASES[nombre].format(**campos), nombre)


def caja(nombre):
    """Una caja: su título y después su texto."""
    titulo, texto = FRASES[nombre]
    patron = re.escape(titulo.rstrip(":")) + r":?\.? " + re.escape(texto.rstrip("."))
    return Frase(patron, nombre)


# El botón de una caja: Orca lo dice tras la caja o, si toma la caja por la ventana de antes, en
# su lugar y antes que lo que le cambió a la ventana.
BOTON = EnCualquierLugar(frase("aceptar"))


def celda(eje, fila, columna, estado, **campos):
    """Lo que dice una celda: su estado y las coordenadas del eje (la fila, la columna o las
    dos)."""
    return frase(eje, fila=fila, columna=columna, estado=frase(estado, **campos))


def con_la_celda(estado, **campos):
    """El estado de la celda del foco delante de un aviso, con sus coordenadas si las lee el
    lector por el nombre nuevo de la celda."""
    return frase("con la celda", estado=frase(estado, **campos))


def marca(estado, **campos):
    """Lo que dice la celda de un tiro cuando se cierra su caja: su estado, y las coordenadas si
    es la del foco y la lee el lector."""
    return Frase(frase(estado, **campos) + r"(, (fila|columna) \d)*", "marca")


# Las teclas que mueven el cursor, y el nombre del paso en la tabla.
FLECHAS = {
    (-1, 0): ("Up", "flecha arriba, por la columna", "por la columna"),
    (1, 0): ("Down", "flecha abajo, por la columna", "por la columna"),
    (0, -1): ("Left", "flecha a la izquierda, por la fila", "por la fila"),
    (0, 1): ("Right", "flecha a la derecha, por la fila", "por la fila"),
}


class Cursor:
    """Dónde está el cursor en cada rejilla, y qué dice cada celda al pasar por ella."""

    def __init__(self, oido):
        self.oido = oido
        self.donde = {"mia": (0, 0), "tuya": (0, 0)}
        self.eje = {"mia": "celda", "tuya": "celda"}  # qué coordenadas dijo la última llegada
        self.estados = {"mia": {}, "tuya": {}}  # (fila, columna) -> (estado, campos)

    def estado(self, rejilla, fila, columna):
        return self.estados[rejilla].get(
            (fila, columna), ("sin disparar" if rejilla == "mia" else "agua tuya", {}))

    def frase(self, rejilla, fila, columna, eje="celda"):
        estado, campos = self.estado(rejilla, fila, columna)
        return celda(eje, fila, columna, estado, **campos)

    def donde_estoy(self, rejilla):
        """Lo que repite el lector de la celda del cursor: el nombre con que llegó a ella."""
        return self.frase(rejilla, *self.donde[rejilla], self.eje[rejilla])

    def ir(self, rejilla, hasta):
        """Lleva el cursor de una flecha por vez, primero por la columna y después por la fila."""
        fila, columna = self.donde[rejilla]
        while (fila, columna) != hasta:
            if fila != hasta[0]:
                paso = (1 if hasta[0] > fila else -1, 0)
            else:
                paso = (0, 1 if hasta[1] > columna else -1)
            fila, columna = fila + paso[0], columna + paso[1]
            tecla, que, eje = FLECHAS[paso]
            self.oido.paso(que, [tecla], self.frase(rejilla, fila, columna, eje))
            self.eje[rejilla] = eje
        self.donde[rejilla] = hasta

    def entrar(self, rejilla):
        """Lo que se dice al entrar a una rejilla: la tabla y la celda del cursor entera."""
        self.eje[rejilla] = "celda"
        return (frase(rejilla), frase("tabla"), self.frase(rejilla, *self.donde[rejilla]))


def colocar(oido, cursor, flota):
    """Los cinco barcos del jugador, acostados, en orden de tamaño: tras cada uno el juego
    elige solo el siguiente."""
    oido.paso("flecha arriba, contra el borde", ["Up"], frase("borde"))
    for tamano in plan.TAMANOS:
        inicio = flota[tamano][0]
        cursor.ir("tuya", inicio)
        for fila, columna in flota[tamano]:
            cursor.estados["tuya"][(fila, columna)] = ("barco tuyo", {"tamano": tamano})
        puesta = con_la_celda("barco tuyo", tamano=tamano)
        if tamano < 5:
            oido.paso(f"barco de {tamano}", ["space"],
                      frase("puesto", celda=puesta, siguiente=tamano + 1))
        else:
            oido.paso("barco de 5, cambia el turno", ["space"],
                      frase("ultimo puesto", celda=puesta))
        if tamano == 1:
            oido.paso("dónde estoy", ["KP_Enter"], cursor.donde_estoy("tuya"))
            # Para oír otra vez la rejilla y las dos coordenadas: salir y volver.
            oido.paso("Tab sale de la rejilla", ["Tab"], frase("horizontal"))
            oido.paso("Mayús+Tab vuelve a la rejilla", ["shift+Tab"], *cursor.entrar("tuya"))


def entrar_a_las_rejillas(oido, cursor):
    oido.paso("Mayús+Tab a la rejilla de la computadora", ["shift+Tab"], *cursor.entrar("mia"))
    oido.paso("Tab a la rejilla propia", ["Tab"], *cursor.entrar("tuya"))
    oido.paso("Mayús+Tab a la rejilla de la computadora", ["shift+Tab"], *cursor.entrar("mia"))


def acerca(oido, cursor):
    """F12 abre el cuadro Acerca del autor en medio de la colocación; Escape lo cierra y se
    vuelve a la rejilla propia."""
    oido.teclas("F12")
    # Sin escritorio nadie le da el foco al cuadro al abrirse: se lo da la prueba.
    oido.enfocar_ventana("^Acerca del autor$")
    oido.paso("F12, el cuadro Acerca del autor", [], frase("acerca"),
              EnCualquierLugar(frase("ok")))
    oido.paso("Tab al otro botón del cuadro", ["Tab"], frase("informacion del sistema"))
    oido.teclas("Escape")
    oido.esperar_que(lambda: not oido.ventanas_con("^Acerca del autor$"),
                     "que Escape cierre el cuadro")
    oido.enfocar()
    oido.paso("Escape cierra el cuadro: la ventana y la rejilla", [], frase("ventana"),
              *cursor.entrar("tuya"))


def enfocar(oido):
    """Sin escritorio nadie devuelve el foco a la ventana al cerrarse la última caja: se lo da
    la prueba, y Orca vuelve a presentar la ventana."""
    oido.enfocar()
    oido.paso("la ventana vuelve a tener el foco", [], frase("ventana"))


def tirar(oido, cursor, objetivo, barcos, tocados, ultimo):
    """Un tiro del jugador en la celda del objetivo, con sus cajas."""
    cursor.ir("mia", objetivo)
    fila, columna = objetivo
    tamano = barcos.get(objetivo, 0)
    if not tamano:
        cursor.estados["mia"][objetivo] = ("agua mia", {})
        oido.paso("tiro al agua", ["space"],
                  frase("tu tiro al agua", celda=con_la_celda("agua mia"), fila=fila,
                        columna=columna))
        return
    tocados.add(objetivo)
    cursor.estados["mia"][objetivo] = ("tocado mio", {})
    hundido = all(c in tocados for c, t in barcos.items() if t == tamano)
    oido.paso("tiro que toca" if not hundido else "tiro que hunde" if not ultimo
              else "tiro que gana", ["space"], frase("tu tiro", fila=fila, columna=columna),
              caja("le diste"), BOTON)
    tocada = marca("tocado mio")
    if not hundido:
        oido.paso("se cierra la caja del tiro: la celda", ["Return"], tocada)
    else:
        oido.paso("se cierra la caja del tiro: la celda y la caja que sigue", ["Return"], tocada,
                  caja("lo hundiste"), BOTON)
        if ultimo:
            oido.paso("se cierra la caja del hundido: la caja del fin", ["Return"],
                      caja("ganaste"), BOTON)
        oido.paso("se cierra la última caja del tiro", ["Return"])
    enfocar(oido)


def turno_de_la_computadora(oido, cursor, fila, columna, tamano, hundido):
    """Los cuatro segundos de la computadora: anuncia, tira, comenta y devuelve el turno."""
    oido.paso("la computadora piensa", [], frase("piensa"))
    if not tamano:
        cursor.estados["tuya"][(fila, columna)] = ("tiro al agua", {})
        oido.paso("la computadora yerra", [], frase("mi tiro al agua", fila=fila, columna=columna))
        oido.paso("vuelve el turno", [], frase("tu turno"))
        return
    # El tiro se oye antes que su comentario.
    oido.paso("la computadora toca" if not hundido else "la computadora hunde", [],
              frase("mi tiro", fila=fila, columna=columna), caja("te di"), BOTON)
    cursor.estados["tuya"][(fila, columna)] = (
        "hundido tuyo" if hundido else "tocado tuyo", {"tamano": tamano})
    if hundido:
        oido.paso("se cierra la caja de la computadora: la caja que sigue", ["Return"],
                  caja("te lo hundi"), BOTON)
    estado, campos = cursor.estado("tuya", fila, columna)
    oido.paso("se cierra la última caja de la computadora: la celda", ["Return"],
              marca(estado, **campos))
    enfocar(oido)
    oido.paso("vuelve el turno", [], frase("tu turno"))


def jugar(oido, partida):
    """Abre, coloca la flota, entra a cada rejilla y juega la partida del plan hasta ganarla."""
    cursor = Cursor(oido)
    oido.paso("la ventana se abre", [], frase("ventana"))
    oido.paso("un segundo después", [], frase("instruccion"))
    acerca(oido, cursor)
    colocar(oido, cursor, partida.flota_jugador)
    entrar_a_las_rejillas(oido, cursor)
    tocados = set()
    turnos = iter(partida.turnos_maquina)
    for numero, objetivo in enumerate(partida.tiros_jugador, start=1):
        ultimo = numero == len(partida.tiros_jugador)
        tirar(oido, cursor, objetivo, partida.barcos_maquina, tocados, ultimo)
        if not ultimo:
            turno_de_la_computadora(oido, cursor, *next(turnos))
