"""El plan de la partida que juega la prueba con Orca, hecho antes de abrir el juego.

Con el reloj fijo, plan_de_partida dice dónde está la flota de la computadora y dónde caen sus
tiros. Con eso la prueba elige su flota para que la computadora yerre primero, después toque un
barco sin hundirlo y después hunda el barco de 1 (dos cajas seguidas), y elige sus tiros para
errar una vez, tocar un barco, hundir el de 1 (dos cajas seguidas) y hundir después toda la
flota (tres cajas seguidas y el fin de la partida).
"""
import itertools
import subprocess

LADO = 10
TAMANOS = (1, 2, 3, 4, 5)
CELDAS_DE_FLOTA = 15


def leer_plan(programa, segundos, turnos):
    """La flota de la computadora ({tamaño: [(fila, columna), ...]}) y sus tiros, en orden."""
    salida = subprocess.run([programa, str(segundos), str(turnos)], check=True, timeout=60,
                            capture_output=True, text=True).stdout
    flota = {}
    tiros = []
    for linea in salida.splitlines():
        que, *numeros = linea.split()
        numeros = [int(n) for n in numeros]
        if que == "barco":
            flota.setdefault(numeros[2], []).append((numeros[0], numeros[1]))
        elif que == "tiro":
            tiros.append((numeros[0], numeros[1]))
    if sorted(flota) != list(TAMANOS) or any(len(flota[t]) != t for t in TAMANOS):
        raise ValueError(f"plan_de_partida dio una flota que no es de cinco barcos: {flota}")
    return flota, tiros


def celdas_de(tamano, fila, columna):
    """Las celdas de un barco acostado del jugador, que sale de (fila, columna)."""
    return [(fila, columna + i) for i in range(tamano)]


def se_tocan(uno, otro):
    return any(abs(a[0] - b[0]) <= 1 and abs(a[1] - b[1]) <= 1 for a in uno for b in otro)


def lugares(tamano):
    """Donde puede empezar un barco acostado del jugador, de arriba abajo y de izquierda a
    derecha."""
    return [(fila, columna) for fila in range(LADO) for columna in range(LADO - tamano + 1)]


def completar(puestos, tamanos, prohibidas):
    """Pone los barcos que faltan sin tocar a otro ni a las celdas prohibidas, o da None."""
    if not tamanos:
        return puestos
    tamano = tamanos[0]
    for fila, columna in lugares(tamano):
        celdas = celdas_de(tamano, fila, columna)
        if set(celdas) & prohibidas or any(se_tocan(celdas, otro) for otro in puestos.values()):
            continue
        resultado = completar({**puestos, tamano: celdas}, tamanos[1:], prohibidas)
        if resultado:
            return resultado
    return None


def flota_del_jugador(tiros, turnos):
    """La flota del jugador ({tamaño: celdas}, todos acostados) y los turnos (desde 1) en que
    la computadora toca un barco sin hundirlo y en que hunde el de 1. Antes del hundimiento la
    computadora solo toca ese barco; los otros tres barcos esquivan, si se puede, todos los
    tiros de la partida, para que cada turno que sigue sea agua."""
    for hunde, toca in sorted(itertools.product(range(3, turnos + 1), range(2, turnos)),
                              key=lambda par: (par[0], par[1])):
        if toca >= hunde:
            continue
        uno = [tiros[hunde - 1]]
        antes = set(tiros[:hunde - 1]) - {tiros[toca - 1]}
        for tamano in TAMANOS[1:]:
            fila, columna = tiros[toca - 1]
            for inicio in range(max(0, columna - tamano + 1), min(columna, LADO - tamano) + 1):
                tocado = celdas_de(tamano, fila, inicio)
                if set(tocado) & antes or set(tocado) & set(uno) or se_tocan(uno, tocado):
                    continue
                resto = [t for t in TAMANOS[1:] if t != tamano]
                puestos = {1: uno, tamano: tocado}
                for prohibidas in (set(tiros[:turnos]), antes):
                    flota = completar(puestos, resto, prohibidas)
                    if flota:
                        return flota, toca, hunde
    raise ValueError("no hay flota del jugador que dé el plan con estos tiros")


def lo_que_hace_la_computadora(flota, tiros, turnos):
    """Para cada turno de la computadora: (fila, columna, tamaño tocado o 0, si lo hundió)."""
    tocadas = set()
    turno_a_turno = []
    for fila, columna in tiros[:turnos]:
        tamano = next((t for t, celdas in flota.items() if (fila, columna) in celdas), 0)
        tocadas.add((fila, columna))
        hundido = tamano > 0 and all(celda in tocadas for celda in flota[tamano])
        turno_a_turno.append((fila, columna, tamano, hundido))
    return turno_a_turno


def distancia(una, otra):
    return abs(una[0] - otra[0]) + abs(una[1] - otra[1])


def tiros_del_jugador(flota_maquina, desde):
    """Los tiros del jugador: agua, un barco de 2 o más sin hundirlo, el barco de 1 y después
    el resto de la flota, cada uno el más cercano al anterior."""
    barcos = {celda: tamano for tamano, celdas in flota_maquina.items() for celda in celdas}
    aguas = [(f, c) for f in range(LADO) for c in range(LADO) if (f, c) not in barcos]
    agua = min(aguas, key=lambda celda: distancia(celda, desde))
    grandes = [celda for celda, tamano in barcos.items() if tamano > 1]
    tocado = min(grandes, key=lambda celda: distancia(celda, agua))
    uno = flota_maquina[1][0]
    tiros = [agua, tocado, uno]
    quedan = set(barcos) - {tocado, uno}
    while quedan:
        siguiente = min(sorted(quedan), key=lambda celda: distancia(celda, tiros[-1]))
        tiros.append(siguiente)
        quedan.remove(siguiente)
    return tiros, barcos


class Partida:
    """Todo lo que la prueba sabe de antemano de la partida que va a jugar."""

    def __init__(self, programa, segundos):
        self.flota_maquina, tiros_maquina = leer_plan(programa, segundos, CELDAS_DE_FLOTA)
        # El jugador gana con su tiro número 16: la computadora juega 15 turnos.
        self.tiros_jugador, self.barcos_maquina = tiros_del_jugador(self.flota_maquina, (0, 0))
        turnos = len(self.tiros_jugador) - 1
        self.flota_jugador, self.toca, self.hunde = flota_del_jugador(tiros_maquina, turnos)
        self.turnos_maquina = lo_que_hace_la_computadora(self.flota_jugador, tiros_maquina,
                                                         turnos)
