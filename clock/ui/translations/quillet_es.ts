<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ZcAddonsTreeModel</name>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Add-on</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>ZcAddonsTreeView</name>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="28"/>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="29"/>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="30"/>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="31"/>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
</context>
<context>
    <name>ZcCalendarWidget</name>
    <message>
        <location filename="../zccalendarwidget.cpp" line="150"/>
        <location filename="../zccalendarwidget.cpp" line="536"/>
        <location filename="../zccalendarwidget.cpp" line="541"/>
        <source>Upcoming alarms:</source>
        <translation>Próximas alarmas:</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="151"/>
        <location filename="../zccalendarwidget.cpp" line="557"/>
        <location filename="../zccalendarwidget.cpp" line="561"/>
        <source>Next birthday:</source>
        <translation>Próximo cumpleaños:</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="206"/>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="207"/>
        <source>Clock settings</source>
        <translation>Ajustes del reloj</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="208"/>
        <source>Add timezone</source>
        <translation>Nueva zona</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="209"/>
        <source>Add alarm</source>
        <translation>Nueva alarma</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="210"/>
        <source>Add birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="211"/>
        <source>Add note</source>
        <translation>Nueva nota</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="212"/>
        <source>Add diary entry</source>
        <translation>Entrada de diario</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="213"/>
        <source>Change day and time settings...</source>
        <translation>Cambiar fecha y hora...</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="225"/>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="588"/>
        <source>Date and time settings</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="589"/>
        <source>No date and time settings program was found on this computer.</source>
        <translation>No se encontró ningún programa para ajustar la fecha y la hora en este equipo.</translation>
    </message>
</context>
<context>
    <name>ZcSkinSelectionWidget</name>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="179"/>
        <location filename="../zcskinselectionwidget.cpp" line="250"/>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="180"/>
        <location filename="../zcskinselectionwidget.cpp" line="251"/>
        <source>Version: %1</source>
        <translation>Versión: %1</translation>
    </message>
</context>
<context>
    <name>ZcHourpaneWidget</name>
    <message>
        <source>No settings key was found: "%1" is missing or has no valid [Crypto] SettingsKey.</source>
        <translation>No se encontró la clave de configuración: «%1» no existe o no tiene un [Crypto] SettingsKey válido.</translation>
    </message>
    <message>
        <source>The clock font "%1" is missing or damaged.</source>
        <translation>La fuente del reloj «%1» no existe o está dañada.</translation>
    </message>
    <message>
        <source>The skins folder "%1" is missing.</source>
        <translation>La carpeta de apariencias «%1» no existe.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found in "%2" or cannot be read.</source>
        <translation>La apariencia «%1» no se encontró en «%2» o no se puede leer.</translation>
    </message>
    <message>
        <source>The shared clock block "%1" belongs to another user.</source>
        <translation>El bloque compartido del reloj «%1» pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>There is no room in "%1" for the shared clock block "%2".</source>
        <translation>No queda espacio en «%1» para el bloque compartido del reloj «%2».</translation>
    </message>
</context>
</TS>
