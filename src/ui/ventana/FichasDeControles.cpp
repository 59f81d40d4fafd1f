/*
 * Describes the window's fixed controls as a table of data. Each row pairs a function that stores
 * the finished widget in its ControlesForm1 field with that control's name, class, text, box,
 * colours and font. Two small templates turn a member pointer or an index into plain functions
 * with one shared signature, so controls of different Qt types fit in the same vector. The table
 * is built on the first request, and later callers get a reference to that same copy.
 */
#include "FichasDeControles.h"

#include "Colores.h"
#include "ControlesForm1.h"
#include "ui/comun/PaginaWeb.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace zefrona::ui::ventana {

namespace {

constexpr Tinta PorDefecto{};
constexpr Tinta Resaltado{Tinta::Origen::TextoResaltado, 0};
constexpr Tinta Fija(QRgb rgb) {
    return {Tinta::Origen::Fija, rgb};
}
constexpr Tinta FondoAzul = Fija(Azul);
constexpr Letra DeLaVentana{};

// El destino de una ficha: un campo de ControlesForm1 o una de sus opciones.
template <auto Campo> void En(ControlesForm1& c, QWidget& control) {
    using Tipo = std::remove_pointer_t<std::remove_reference_t<decltype(c.*Campo)>>;
    // The target type comes from the field itself, so a row names its field only once. If the
    // widget is of another class, qobject_cast gives null and the field ends up null instead of
    // holding a wrongly typed pointer.
    c.*Campo = qobject_cast<Tipo*>(&control);
}

// An array element has no member pointer of its own, so the options are told apart by index. Index
// 0 belongs to "Option1", index 4 to "Option5".
template <std::size_t Indice> void EnOpcion(ControlesForm1& c, QWidget& control) {
    c.Option[Indice] = qobject_cast<QRadioButton*>(&control);
}

using C = ControlesForm1;

// The bytes are decoded as UTF-8, so the two bytes of the ñ in "tamaño" become one character.
// Literals passed here must be stored in that encoding.
QString Texto(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// Row order matters beyond reading: Qt takes creation order as the default Tab order and stacks
// later siblings above earlier ones. The last three flags default to visible, unmarked and not
// centred. Being positional, they force a row that needs a later one to write those before it:
// Label6 spells out true, false to reach its centred flag.
std::vector<FichaDeControl> ArmarFichas() {
    // qRgb sets the alpha to 255, so these colours are opaque.
    const Tinta naranja = Fija(qRgb(255, 192, 128));
    const Tinta gris = Fija(qRgb(224, 224, 224));
    const Tinta amarillo = Fija(qRgb(255, 255, 128));
    const Tinta blanco = Fija(qRgb(255, 255, 255));
    const Tinta rojoOscuro = Fija(qRgb(192, 0, 0));
    const Letra titulo{"Technical", 27.75, true};
    // The page is passed with its length, so it needs no terminating zero. The cast turns the
    // unsigned size into the signed type Qt expects.
    const QString trucos =
        Texto("Para conocer los trucos, visite ") +
        QString::fromUtf8(PaginaDelAutor.data(), static_cast<qsizetype>(PaginaDelAutor.size()));
    // clang-format off
    return {
        {En<&C::Picture1>,      "Picture1",      Clase::Dibujo,         {},                  {240, 240, 3615, 2055},  PorDefecto, PorDefecto, DeLaVentana},
        {En<&C::lblEstado>,     "lblEstado",     Clase::Rotulo,         {},                  {3960, 480, 4815, 375},  FondoAzul,  naranja,    {"Comic Sans MS", 9}},
        {En<&C::lblMensajes>,   "lblMensajes",   Clase::Rotulo,         {},                  {3960, 1200, 2295, 375}, FondoAzul,  gris,       {"Tahoma", 9}},
        {En<&C::Text1>,         "Text1",         Clase::Texto,          {},                  {7080, 1440, 1335, 375}, PorDefecto, PorDefecto, DeLaVentana, false},
        {En<&C::Command1>,      "Command1",      Clase::Boton,          Texto("enter"),      {7080, 1920, 1335, 255}, PorDefecto, PorDefecto, DeLaVentana, false},
        {En<&C::Label4>,        "Label4",        Clase::RotuloPulsable, Texto("Mis barcos"), {600, 2400, 2775, 615},  FondoAzul,  amarillo,   titulo},
        {En<&C::Label5>,        "Label5",        Clase::Rotulo,         Texto("Tus barcos"), {5760, 2400, 2655, 615}, FondoAzul,  amarillo,   titulo},
        {En<&C::Check1>,        "Check1",        Clase::Casilla,        Texto("Horizontal"), {8400, 3600, 1095, 255}, FondoAzul,  Resaltado,  DeLaVentana, true, true},
        {En<&C::Check2>,        "Check2",        Clase::Casilla,        Texto("Ver tamaño de los barcos tocados"),
                                                                                             {8400, 3960, 2175, 375}, FondoAzul,  Resaltado,  DeLaVentana},
        {En<&C::chkDificultad>, "chkDificultad", Clase::Casilla,        Texto("Nivel de dificultad alto"),
                                                                                             {8400, 4440, 1935, 195}, FondoAzul,  Resaltado,  DeLaVentana},
        {En<&C::cmdReset>,      "cmdReset",      Clase::Boton,          Texto("Reiniciar"),  {8400, 4800, 1215, 615}, PorDefecto, PorDefecto, DeLaVentana, false},
        {EnOpcion<0>,           "Option1",       Clase::Opcion,         Texto("Barco 1"),    {8400, 5400, 855, 375},  FondoAzul,  blanco,     DeLaVentana, true, true},
        {EnOpcion<1>,           "Option2",       Clase::Opcion,         Texto("Barco 2"),    {8400, 5760, 855, 375},  FondoAzul,  blanco,     DeLaVentana},
        {EnOpcion<2>,           "Option3",       Clase::Opcion,         Texto("Barco 3"),    {8400, 6120, 855, 495},  FondoAzul,  blanco,     DeLaVentana},
        {EnOpcion<3>,           "Option4",       Clase::Opcion,         Texto("Barco 4"),    {8400, 6600, 855, 375},  FondoAzul,  blanco,     DeLaVentana},
        {EnOpcion<4>,           "Option5",       Clase::Opcion,         Texto("Barco 5"),    {8400, 6960, 855, 495},  FondoAzul,  blanco,     DeLaVentana},
        {En<&C::Image1>,        "Image1",        Clase::Imagen,         {},                  {0, 7440, 9555, 1545},   PorDefecto, PorDefecto, DeLaVentana},
        {En<&C::Label6>,        "Label6",        Clase::Rotulo,         trucos,              {0, 9240, 10695, 255},   PorDefecto, rojoOscuro, {"Tahoma", 9.75}, true, false, true},
    };
    // clang-format on
}

} // namespace

// The local static is filled once, even if several threads arrive together, and lives until the
// program ends, so the returned reference stays valid.
const std::vector<FichaDeControl>& FichasDeControles() {
    static const std::vector<FichaDeControl> fichas = ArmarFichas();
    return fichas;
}

} // namespace zefrona::ui::ventana
