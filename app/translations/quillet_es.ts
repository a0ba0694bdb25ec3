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
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>La base de datos estaba dañada. Se guardó como «%1» y se creó una nueva.</translation>
    </message>
</context>
</TS>
