<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Database</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can't open the database. Alarms, notes and to-dos will not be saved.</source>
        <translation>Impossibile aprire il database. Sveglie, note e attività non verranno salvate.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>Il database era danneggiato. È stato conservato come "%1" e ne è stato creato uno nuovo.</translation>
    </message>
</context>
</TS>
