# Las cabeceras de Qt que usan casi todos los archivos de la ventana y de sus pruebas, compiladas
# una sola vez. Leerlas toma unos 4 s por archivo, más que compilar el archivo mismo: así la
# compilación entera tarda bastante menos, sobre todo en las máquinas de dos núcleos.
#
# Los objetivos de las pruebas que usan Qt reutilizan la misma cabecera precompilada. El
# compilador la descarta (y lee las cabeceras como siempre) si un objetivo la pide con otras
# opciones. El código que genera es el mismo, pero no la información de depuración: el archivo
# precompilado no sale igual byte a byte de una compilación a otra, y lo que difiere pasa a las
# listas de lugares de las variables, y con ellas al build-id del ejecutable. Por eso el juego
# mismo se compila sin ella: dos compilaciones dan el mismo paquete.
add_library(zefrona_cabeceras_qt STATIC ${CMAKE_CURRENT_LIST_DIR}/CabecerasQt.cpp)
target_link_libraries(zefrona_cabeceras_qt PRIVATE Qt6::Widgets)
set_target_properties(zefrona_cabeceras_qt PROPERTIES AUTOMOC OFF AUTORCC OFF)
target_precompile_headers(zefrona_cabeceras_qt PRIVATE
    <QAction>
    <QApplication>
    <QCheckBox>
    <QFile>
    <QImage>
    <QKeyEvent>
    <QLabel>
    <QLineEdit>
    <QMenuBar>
    <QMessageBox>
    <QPainter>
    <QPixmap>
    <QPointer>
    <QPushButton>
    <QRadioButton>
    <QScreen>
    <QString>
    <QTimer>
    <QWidget>
)

# Pone la cabecera precompilada en cada objetivo de la carpeta dada y de las de adentro que
# enlace con Qt Widgets: con otras opciones de compilación no serviría.
function(zefrona_precompilar_qt carpeta)
    get_property(objetivos DIRECTORY ${carpeta} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(objetivo IN LISTS objetivos)
        get_target_property(tipo ${objetivo} TYPE)
        if(objetivo STREQUAL zefrona_cabeceras_qt OR tipo STREQUAL INTERFACE_LIBRARY
           OR tipo STREQUAL UTILITY)
            continue()
        endif()
        get_target_property(bibliotecas ${objetivo} LINK_LIBRARIES)
        if(bibliotecas MATCHES "Qt6::Widgets|zefrona_(comun|lector|ventana|acerca|arranque|apoyo_ventana)")
            target_precompile_headers(${objetivo} REUSE_FROM zefrona_cabeceras_qt)
        endif()
    endforeach()
    get_property(subcarpetas DIRECTORY ${carpeta} PROPERTY SUBDIRECTORIES)
    foreach(subcarpeta IN LISTS subcarpetas)
        zefrona_precompilar_qt(${subcarpeta})
    endforeach()
endfunction()
