<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Alarme unique</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Alarme horaire</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Alarme quotidienne</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Alarme hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Alarme mensuelle</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Alarme annuelle</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Alarme périodique</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
</context>
<context>
    <name>ZaTask</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécution</translation>
    </message>
</context>
<context>
    <name>ZcAlarmInstance</name>
    <message>
        <source>Event: %1</source>
        <translation>Événement : %1</translation>
    </message>
    <message>
        <source>Birthday: %1</source>
        <translation>Anniversaire : %1</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Alarme(s) manquée(s)</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Certaines alarmes ont été manquées. Sélectionnez les alarmes dont les tâches doivent être exécutées.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Date et heure manquées</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
</context>
</TS>
