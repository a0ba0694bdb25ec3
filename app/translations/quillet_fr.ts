<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Database</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can't open the database. Alarms, notes and to-dos will not be saved.</source>
        <translation>Impossible d'ouvrir la base de données. Les alarmes, notes et tâches ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>La base de données était endommagée. Elle a été conservée sous « %1 » et une nouvelle a été créée.</translation>
    </message>
</context>
</TS>
