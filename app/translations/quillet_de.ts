<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Database</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can't open the database. Alarms, notes and to-dos will not be saved.</source>
        <translation>Die Datenbank kann nicht geöffnet werden. Wecker, Notizen und Aufgaben werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>Die Datenbank war beschädigt. Sie wurde als „%1“ aufbewahrt und eine neue wurde angelegt.</translation>
    </message>
</context>
</TS>
