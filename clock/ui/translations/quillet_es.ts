<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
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
</context>
</TS>
