#!/usr/bin/python3
"""Lo que Orca 43 y Orca 48 dicen de lo mismo queda como la misma fila de frases."""
import os
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import oido  # noqa: E402

# Líneas del registro de depuración de cada versión para lo mismo, y las frases que quedan.
CASOS = [
    ("un aviso",
     ["12:30:55.831865 - SPEECH OUTPUT: 'notification Tu turno.'{'established': False}"],
     ["12:33:29.533119 - SPEECH OUTPUT: 'notification' {'established': False}",
      "12:33:29.538586 - SPEECH OUTPUT: 'Tu turno' {'established': False}"],
     ["Tu turno"]),
    ("una celda con su papel detrás",
     ["12:30:56.068153 - SPEECH OUTPUT: 'Tus barcos, fila 0, columna 1: agua push button.'{}"],
     ["12:33:29.163216 - SPEECH OUTPUT: 'Tus barcos, fila 0, columna 1: agua button.' {}"],
     ["Tus barcos, fila 0, columna 1: agua"]),
    ("una caja en dos frases, con un número con punto",
     ["12:31:02.714753 - SPEECH OUTPUT: 'alert Mi tiro es: 6,3. La máquina dice:'{}",
      "12:31:02.717168 - SPEECH OUTPUT: 'Te dí.'{}"],
     ["12:48:14.619672 - SPEECH OUTPUT: 'alert Mi tiro es: 6,3. La máquina dice:' {}",
      "12:48:14.629672 - SPEECH OUTPUT: 'Te dí' {}",
      "12:48:14.639672 - SPEECH OUTPUT: 'Zefrona 1.6 frame' {}"],
     ["Mi tiro es: 6,3", "La máquina dice:", "Te dí"]),
    ("un enunciado de varias líneas y con comillas",
     ["12:00:00.000001 - SPEECH OUTPUT: 'Hola 'mundo'", "adiós.'{'established': False}"],
     ["12:00:00.000001 - SPEECH OUTPUT: 'Hola 'mundo'", "adiós' {'established': False}"],
     ["Hola 'mundo'\nadiós"]),
]


def frases(lineas):
    with tempfile.NamedTemporaryFile("w", encoding="utf-8", suffix=".log") as registro:
        registro.write("\n".join(lineas) + "\n12:59:59.000000 - FIN\n")
        registro.flush()
        leido = []
        for enunciado in oido.Registro(registro.name).nuevos():
            leido += oido.frases_de(enunciado)
        return leido


class LaMismaFilaDeFrases(unittest.TestCase):
    def test_las_dos_versiones_dicen_lo_mismo(self):
        for que, de_43, de_48, esperadas in CASOS:
            with self.subTest(que):
                self.assertEqual(frases(de_43), esperadas)
                self.assertEqual(frases(de_48)[:len(esperadas)], esperadas)

    def test_los_papeles_no_cuentan_como_palabras(self):
        self.assertEqual(oido.palabras(oido.sin_papeles("Aceptar push button")), 1)
        self.assertEqual(oido.sin_papeles("notification"), "")
        # Un papel en medio de la frase es parte de lo que dice el programa.
        self.assertEqual(oido.sin_papeles("el button del medio"), "el button del medio")

    def test_lo_esperado_puede_abarcar_frases_seguidas(self):
        escuchado = oido.Oido("/dev/null", {}, None, tope=0)
        escuchado.frases = ["Tu tiro fue: 2,2", "La maquina te habla", "Le diste a mi barco"]
        self.assertEqual(escuchado.esperar({"caja": r"La maquina te habla\. Le diste a mi barco"},
                                           "la caja")[1:], (
            "La maquina te habla. Le diste a mi barco", 1, 3))
        with self.assertRaises(oido.Fallo):
            escuchado.esperar({"otra": "Tu turno"}, "el turno")


if __name__ == "__main__":
    unittest.main()
