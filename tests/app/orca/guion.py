"""La partida que juega la prueba con Orca y lo que Orca debe decir en cada paso.

Las frases son expresiones regulares sobre lo que Orca manda a la voz, con los nombres de
papel en inglés (la prueba corre Orca con el idioma C). El jugador usa solo el teclado.
"""
import re

BOTON = " push button"
AVISO = "notification "
# Orca cierra cada frase con un punto.
FIN = r"\.?$"


def celda(rejilla, fila, columna, que):
    nombre = {"mia": "Mis barcos, los de la computadora", "tuya": "Tus barcos"}[rejilla]
    return f"{nombre}, fila {fila}, columna {columna}: {que}"


# El título de la segunda caja de un hundimiento, del barco de quien sea.
TITULO_HUNDIDO = "La máquina te habla"

FRASES = {
    "ventana": r"^Zefrona 1\.6 frame",
    "instruccion": "^" + AVISO + "Ubique los cinco barcos en el tablero de la derecha" + FIN,
    "tu_turno": r"\bTu turno" + FIN,
    # El turno pasa a la computadora: su renglón de mensajes empieza sin el tiro.
    "piensa": "^" + AVISO + r"Mi turno\. Mi tiro es:" + FIN,
    # Las cajas: el título, el texto y su botón en castellano.
    "caja_le_diste": r"^alert La maquina te habla" + FIN,
    "caja_te_di": r"^alert La máquina dice:" + FIN,
    "aceptar": r"\bAceptar" + BOTON,
}

# Colocar la flota: qué hace el jugador, con qué teclas, y qué dice Orca, en orden. El cursor
# empieza escondido en la celda 0,0 de la rejilla del jugador; la primera flecha lo muestra.
COLOCACION = [
    ("flecha arriba, contra el borde", ["Up"], "^" + AVISO + "Borde. " + celda("tuya", 0, 0, "agua") + FIN),
    ("flecha a la derecha", ["Right"], "^" + celda("tuya", 0, 1, "agua") + BOTON),
    ("flecha abajo", ["Down"], "^" + celda("tuya", 1, 1, "agua") + BOTON),
    ("barco de 1", ["space"], "^" + AVISO + celda("tuya", 1, 1, r"barco de 1\. Elegido: Barco 2" + FIN)),
    ("dónde estoy", ["KP_Enter"], "^" + celda("tuya", 1, 1, "barco de 1") + BOTON),
    ("a la fila 3", ["Down", "Down", "Left"], "^" + celda("tuya", 3, 0, "agua") + BOTON),
    ("barco de 2", ["space"], "^" + AVISO + celda("tuya", 3, 0, r"barco de 2\. Elegido: Barco 3" + FIN)),
    ("a la fila 5", ["Down", "Down"], "^" + celda("tuya", 5, 0, "agua") + BOTON),
    ("barco de 3", ["space"], "^" + AVISO + celda("tuya", 5, 0, r"barco de 3\. Elegido: Barco 4" + FIN)),
    ("a la fila 7", ["Down", "Down"], "^" + celda("tuya", 7, 0, "agua") + BOTON),
    ("barco de 4", ["space"], "^" + AVISO + celda("tuya", 7, 0, r"barco de 4\. Elegido: Barco 5" + FIN)),
    ("a la fila 9", ["Down", "Down"], "^" + celda("tuya", 9, 0, "agua") + BOTON),
    ("barco de 5, cambia el turno", ["space"],
     "^" + AVISO + celda("tuya", 9, 0, r"barco de 5\. Tu turno" + FIN)),
    ("Mayús+Tab a la otra rejilla", ["shift+Tab"], "^" + celda("mia", 0, 0, "sin disparar") + BOTON),
]


def camino():
    """Las celdas de la rejilla de la computadora en zigzag, con la tecla que lleva a cada una."""
    for fila in range(10):
        columnas = list(range(10)) if fila % 2 == 0 else list(range(9, -1, -1))
        for numero, columna in enumerate(columnas):
            if numero == 0:
                tecla = None if fila == 0 else "Down"
            else:
                tecla = "Right" if fila % 2 == 0 else "Left"
            yield tecla, fila, columna


def jugar(oido, teclas):
    """Abre, coloca la flota y tira hasta errar una vez y acertar otra, cada tiro seguido del
    de la computadora."""
    oido.paso("la ventana se abre", [], FRASES["ventana"])
    oido.paso("un segundo después", [], FRASES["instruccion"])
    for fila in COLOCACION:
        oido.paso(*fila)
    errado = acertado = False
    for tecla, fila, columna in camino():
        if errado and acertado:
            return
        if tecla:
            oido.paso(f"a {fila},{columna}", [tecla],
                      "^" + celda("mia", fila, columna, "sin disparar") + BOTON)
        if tirar(oido, teclas, fila, columna):
            acertado = True
        else:
            errado = True
        turno_de_la_computadora(oido, teclas)
    raise AssertionError("ningún tiro acertó en toda la rejilla")


def tirar(oido, teclas, fila, columna):
    """Un tiro del jugador en la celda del cursor; verdadero si acertó."""
    que, dichas = oido.alguna(f"el tiro a {fila},{columna}", ["space"],
                              agua="^" + AVISO + celda("mia", fila, columna, "agua") +
                              rf"\. Tu tiro fue: {fila},{columna}" + FIN,
                              acierta="^" + AVISO + rf"Tu tiro fue: {fila},{columna}" + FIN)
    if que == "agua":
        oido.anotar(f"tiro al agua en {fila},{columna}", ["space"], dichas)
        return False
    # El renglón de mensajes cambia antes de la caja; la celda se pone roja al cerrarla, y si
    # el barco se hundió, antes viene otra caja.
    oido.anotar(f"tiro que acierta en {fila},{columna}", ["space"], dichas)
    oido.paso("su caja", [], FRASES["caja_le_diste"], "^Le diste a mi barco" + FIN,
              FRASES["aceptar"])
    marca = "^" + AVISO + celda("mia", fila, columna, r"barco (de \d )?(tocado|hundido)") + FIN
    cerrar_cajas(oido, marca, TITULO_HUNDIDO, "y encima lo hundiste", FRASES["piensa"])
    # La frase del turno de la computadora es la primera de su turno.
    oido.otra_vez()
    return True


def cerrar_cajas(oido, marca, titulo, texto, fin):
    """Cierra con Intro cada caja que se lee hasta oír la marca en la celda y la frase final."""
    marcada = terminado = False
    pulsar = ["Return"]
    while not (marcada and terminado):
        que, dichas = oido.alguna("tras cerrar la caja", pulsar, marca=marca, fin=fin,
                                  caja="^alert " + titulo + FIN, boton="^" + FRASES["aceptar"])
        pulsadas, pulsar = pulsar, []
        if que == "caja":
            dichas += oido.paso("otra caja", [], "^" + texto + FIN, FRASES["aceptar"])
            pulsar = ["Return"]
        elif que == "boton":
            # Una caja que se abre con la tecla que cerró la anterior aún apretada: Orca la toma
            # por la misma ventana y lee solo el botón, que dice entonces el título y el texto.
            dichas += oido.paso("otra caja", [], "^" + titulo + ":? " + texto + FIN)
            pulsar = ["Return"]
        marcada = marcada or re.search(marca, dichas[0]) is not None
        terminado = terminado or re.search(fin, dichas[0]) is not None
        oido.anotar("otra caja" if que in ("caja", "boton") else "tras la caja", pulsadas, dichas)
    # El escritorio devuelve el foco a la ventana del juego; Orca la vuelve a presentar.
    ultima = oido.ultima
    oido.enfocar()
    oido.paso("la ventana vuelve a tener el foco", [], FRASES["ventana"])
    oido.ultima = ultima


def turno_de_la_computadora(oido, teclas):
    """Los cuatro segundos de la computadora: su tiro se oye con la celda donde cayó."""
    oido.paso("la computadora piensa", [], FRASES["piensa"])
    que, dichas = oido.alguna("el tiro de la computadora", [],
                              erre="^" + AVISO + r"Tus barcos, fila \d, columna \d: tiro al agua"
                                   r"\. Mi tiro es: \d,\d\. Le erré" + FIN,
                              acierta="^" + AVISO + r"Mi tiro es: \d,\d" + FIN)
    if que == "erre":
        oido.anotar("la computadora yerra", [], dichas)
        # La celda que se lee es la del tiro que dice el mensaje.
        fila, columna, tiro = re.search(r"fila (\d), columna (\d).*Mi tiro es: (\d,\d)",
                                        dichas[-1]).groups()
        assert tiro == f"{fila},{columna}", dichas[-1]
        oido.paso("vuelve el turno", [], "^" + AVISO + FRASES["tu_turno"])
        return
    fila, columna = re.search(r"Mi tiro es: (\d),(\d)", dichas[-1]).groups()
    oido.anotar("la computadora acierta", [], dichas)
    oido.paso("su caja", [], FRASES["caja_te_di"], "^Te dí" + FIN, FRASES["aceptar"])
    # La marca va en la rejilla del jugador cuando se cierra la caja.
    cerrar_cajas(oido, "^" + AVISO + celda("tuya", fila, columna, r"barco de \d (tocado|hundido)"),
                 TITULO_HUNDIDO, "y encima te lo hundí", FRASES["tu_turno"])
