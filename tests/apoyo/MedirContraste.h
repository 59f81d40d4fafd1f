#pragma once

// Medir en la foto de una ventana cuánto se lee cada texto (o cuánto se distingue la cajita de
// una casilla) bajo un tema, y juzgarlo: donde el juego fija los dos colores de un texto, se ven
// igual que con el tema claro; donde fija uno, el tema no puede dejarlo peor que el claro; donde
// el tema da los dos, son los del tema.
#include "ui/comun/Contraste.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QRegion>
#include <QString>
#include <initializer_list>
#include <type_traits>
#include <utility>
#include <vector>

namespace zefrona::prueba {

// Un tema como lo deja el escritorio: los colores de cada papel, iguales en los grupos activo e
// inactivo, y los del grupo deshabilitado.
struct Tema {
    const char* nombre;
    QRgb ventana, texto, base, boton, textoDeBoton, resaltado, textoResaltado, deshabilitado;
};

inline QPalette PaletaDe(const Tema& t) {
    QPalette paleta{QColor(t.boton), QColor(t.ventana)};
    for (auto [papel, rgb] :
         {std::pair{QPalette::WindowText, t.texto}, std::pair{QPalette::Text, t.texto},
          std::pair{QPalette::Base, t.base}, std::pair{QPalette::ButtonText, t.textoDeBoton},
          std::pair{QPalette::Highlight, t.resaltado},
          std::pair{QPalette::HighlightedText, t.textoResaltado},
          std::pair{QPalette::ToolTipBase, t.ventana}, std::pair{QPalette::ToolTipText, t.texto}}) {
        paleta.setColor(papel, QColor(rgb));
    }
    for (auto papel : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        paleta.setColor(QPalette::Disabled, papel, QColor(t.deshabilitado));
    }
    return paleta;
}

// Los colores de Breeze Dark, el esquema de KDE, y los del Adwaita oscuro de GTK tal como llegan
// a Qt; Adwaita claro, con un gris de botones más claro que el de siempre, para ver que las
// ventanas siguen al tema cuando éste cambia.
// clang-format off
inline constexpr Tema BreezeOscuro  {"Breeze Dark",    0x31363b, 0xeff0f1, 0x232629, 0x31363b, 0xeff0f1, 0x3daee9, 0xeff0f1, 0x6e7175};
inline constexpr Tema AdwaitaOscuro {"Adwaita oscuro", 0x353535, 0xeeeeec, 0x2d2d2d, 0x353535, 0xeeeeec, 0x15539e, 0xffffff, 0x919190};
inline constexpr Tema AdwaitaClaro  {"Adwaita claro",  0xf6f5f4, 0x2e3436, 0xffffff, 0xf6f5f4, 0x2e3436, 0x3584e4, 0xffffff, 0x929595};
// clang-format on

// Cuántas veces sale cada color en una zona de la foto, y cuál sale más.
inline QHash<QRgb, int> Contar(const QImage& foto, const QRegion& zona) {
    QHash<QRgb, int> cuenta;
    for (const QRect& parte : zona) {
        for (int y = parte.top(); y <= parte.bottom(); ++y) {
            for (int x = parte.left(); x <= parte.right(); ++x) {
                ++cuenta[foto.pixel(x, y)];
            }
        }
    }
    return cuenta;
}

inline QRgb ElMasVisto(const QHash<QRgb, int>& cuenta) {
    QRgb masVisto = 0;
    int veces = 0;
    for (auto color = cuenta.cbegin(); color != cuenta.cend(); ++color) {
        if (color.value() > veces) {
            veces = color.value();
            masVisto = color.key();
        }
    }
    return masVisto;
}

// Lo que dice la foto de un texto: el color más frecuente de su zona es el fondo; el que más se
// aparta de él, la tinta.
struct Medida {
    QRgb fondo = 0;
    QRgb tinta = 0;
    double contraste = 1;
};

inline Medida Medir(const QImage& foto, const QRect& zona) {
    const QHash<QRgb, int> cuenta = Contar(foto, zona);
    Medida medida;
    medida.fondo = ElMasVisto(cuenta);
    medida.tinta = medida.fondo;
    for (auto color = cuenta.cbegin(); color != cuenta.cend(); ++color) {
        const double contraste = ui::Contraste(QColor(color.key()), QColor(medida.fondo));
        if (contraste > medida.contraste) {
            medida.contraste = contraste;
            medida.tinta = color.key();
        }
    }
    return medida;
}

// Lo que dice la foto del relleno de la cajita de una casilla o del círculo de una opción, cuya
// caja es zona: el fondo es el color más visto en un anillo por fuera, apartado del borde que
// dibuja el estilo; la tinta, el más visto por dentro, lejos del borde. Así se ve si la cajita
// se distingue del azul, con tilde o sin ella.
inline Medida MedirRelleno(const QImage& foto, const QRect& zona) {
    const QRegion anillo = QRegion(zona.adjusted(-4, -4, 4, 4)) - zona.adjusted(-2, -2, 2, 2);
    Medida medida;
    medida.fondo = ElMasVisto(Contar(foto, anillo & foto.rect()));
    medida.tinta = ElMasVisto(Contar(foto, zona.adjusted(3, 3, -3, -3)));
    medida.contraste = ui::Contraste(QColor(medida.fondo), QColor(medida.tinta));
    return medida;
}

// La peor de las zonas de un texto que aparece en varios lugares; sin zonas, nada a la vista.
inline Medida LaPeor(const QImage& foto, const std::vector<QRect>& zonas,
                     Medida (*medir)(const QImage&, const QRect&) = Medir) {
    if (zonas.empty()) {
        return {};
    }
    Medida peor;
    peor.contraste = 1e9;
    for (const QRect& zona : zonas) {
        const Medida medida = medir(foto, zona & foto.rect());
        if (medida.contraste < peor.contraste) {
            peor = medida;
        }
    }
    return peor;
}

// Quién pone los colores de un texto: el juego los dos, el juego uno y el tema el otro, o el
// tema los dos.
enum class Regla { Fija, UnLado, DelTema };

inline QString NombreDeColor(QRgb rgb) {
    return QColor(rgb).name();
}

// Lo que un texto hace mal según su regla, medido con el tema de turno y con el claro; vacío si
// nada. Para los del tema, fondoDelTema y tintaDelTema son los dos colores que da su paleta.
inline QString FaltaALaRegla(const char* texto, Regla regla, const Medida& clara,
                             const Medida& medida, const QColor& fondoDelTema = {},
                             const QColor& tintaDelTema = {}) {
    const QString cual =
        QString("%1: %2 sobre %3, %4; con el tema claro %5")
            .arg(QString::fromUtf8(texto), NombreDeColor(medida.tinta), NombreDeColor(medida.fondo))
            .arg(medida.contraste, 0, 'f', 2)
            .arg(clara.contraste, 0, 'f', 2);
    if (clara.contraste <= 1.5) {
        return "sin texto a la vista: " + cual;
    }
    switch (regla) {
    case Regla::Fija:
        if (medida.fondo != clara.fondo || medida.tinta != clara.tinta) {
            return cual;
        }
        break;
    case Regla::UnLado:
        if (medida.contraste < clara.contraste - 0.005) {
            return cual;
        }
        break;
    case Regla::DelTema: {
        const double esperado = ui::Contraste(fondoDelTema, tintaDelTema);
        // El suavizado de las letras chicas no llega del todo al color de la tinta, y un estilo
        // puede sombrear apenas el fondo, como el marco de la presentación.
        if (ui::Contraste(QColor(medida.fondo), fondoDelTema) > 1.03 ||
            medida.contraste <= 0.8 * esperado || medida.contraste >= 1.05 * esperado) {
            return cual + QString("; el tema da %1 sobre %2, %3")
                              .arg(tintaDelTema.name(), fondoDelTema.name())
                              .arg(esperado, 0, 'f', 2);
        }
        break;
    }
    }
    return {};
}

// Lo que un texto de una ventana que siguió al tema tiene distinto de la misma ventana abierta
// ya con ese tema; vacío si nada.
inline QString DistintoAlAbrir(const char* texto, const Medida& cambiada, const Medida& nacida) {
    if (cambiada.fondo == nacida.fondo && cambiada.tinta == nacida.tinta) {
        return {};
    }
    return QString("%1: %2 sobre %3 tras el cambio, %4 sobre %5 al abrir")
        .arg(QString::fromUtf8(texto), NombreDeColor(cambiada.tinta), NombreDeColor(cambiada.fondo),
             NombreDeColor(nacida.tinta), NombreDeColor(nacida.fondo));
}

// Una línea de la tabla que se muestra al correr la prueba: el texto, el contraste con el tema
// claro y con el de turno.
inline QString LineaDeTabla(const char* texto, double claro, double conTema) {
    return QString("%1 | %2 | %3\n")
        .arg(QString::fromUtf8(texto), -42)
        .arg(claro, 5, 'f', 2)
        .arg(conTema, 5, 'f', 2);
}

} // namespace zefrona::prueba
