<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>Database</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Can't open the database. Alarms, notes and to-dos will not be saved.</source>
        <translation>No se puede abrir la base de datos. Las alarmas, notas y tareas no se guardarán.</translation>
    </message>
    <message>
        <source>The file "%1" of the user "%2" lies beside the database and could not be moved aside. Alarms, notes and to-dos will not be saved.</source>
        <translation>El archivo «%1» del usuario «%2» está junto a la base de datos y no se pudo apartar. Las alarmas, notas y tareas no se guardarán.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>La base de datos estaba dañada. Se guardó como «%1» y se creó una nueva.</translation>
    </message>
    <message>
        <source>The database could not be read. It was kept as "%1" and a new one was started.</source>
        <translation>No se pudo leer la base de datos. Se guardó como «%1» y se creó una nueva.</translation>
    </message>
    <message>
        <source>The settings could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>No se pudo leer la configuración. Se guardó como «%1»; se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read from "%1"; the defaults are used.</source>
        <translation>No se pudieron leer las opciones de idioma, inicio de sesión y salvapantallas de «%1»; se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>No se pudieron leer las opciones de idioma, inicio de sesión y salvapantallas. Se guardaron como «%1»; se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>The sticky notes could not be read. They were kept as "%1".</source>
        <translation>No se pudieron leer las notas adhesivas. Se guardaron como «%1».</translation>
    </message>
    <message>
        <source>The brush of the skin "%1" is too large; the skin is drawn without it.</source>
        <translation>El pincel del tema «%1» es demasiado grande; el tema se dibuja sin él.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to another user. The taskbar clock and messages between windows will not work.</source>
        <translation>La carpeta «%1» pertenece a otro usuario. El reloj de la barra y los mensajes entre ventanas no funcionarán.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to the user "%2". %3 does not read or store its data there and ends. Start %3 as that user, or have the folder given back to you (chown) or moved away.</source>
        <translation>La carpeta «%1» pertenece al usuario «%2». %3 no lee ni guarda allí sus datos y se cierra. Inicie %3 como ese usuario, o haga que le devuelvan la carpeta (chown) o muévala a otro lugar.</translation>
    </message>
    <message>
        <source>Other users may change the folder "%1". %2 does not read or store its data there and ends. Have it made writable by its owner alone (chmod go-w), or keep the data elsewhere.</source>
        <translation>Otros usuarios pueden cambiar la carpeta «%1». %2 no lee ni guarda allí sus datos y se cierra. Haga que solo su propietario pueda escribir en ella (chmod go-w), o guarde los datos en otro lugar.</translation>
    </message>
    <message>
        <source>The folder "%1" could not be made, written or made private. The taskbar clock and messages between windows will not work.</source>
        <translation>No se pudo crear, escribir o hacer privada la carpeta «%1». El reloj de la barra y los mensajes entre ventanas no funcionarán.</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 ya se está ejecutando.</translation>
    </message>
    <message>
        <source>%1 is already running on the display %2.</source>
        <translation>%1 ya se está ejecutando en la pantalla %2.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found or could not be read; the skin "Default" is used.</source>
        <translation>El tema «%1» no se encontró o no se pudo leer; se usa el tema «Default».</translation>
    </message>
    <message>
        <source>The settings held more than %1 time zones; the first %1 were kept.</source>
        <translation>La configuración contenía más de %1 zonas horarias; se conservaron las primeras %1.</translation>
    </message>
    <message>
        <source>The settings held more than %1 NTP servers; the first %1 were kept.</source>
        <translation>La configuración contenía más de %1 servidores NTP; se conservaron los primeros %1.</translation>
    </message>
</context>
</TS>
