<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Einmaliger Alarm</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Stündlicher Alarm</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Täglicher Alarm</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Wöchentlicher Alarm</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Monatlicher Alarm</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Jährlicher Alarm</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Periodischer Alarm</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
</context>
<context>
    <name>ZaTask</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
</context>
<context>
    <name>ZcAlarmInstance</name>
    <message>
        <source>Event: %1</source>
        <translation>Termin: %1</translation>
    </message>
    <message>
        <source>Birthday: %1</source>
        <translation>Geburtstag: %1</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Einige Alarme wurden verpasst. Bitte wählen Sie die Alarme, deren Aufgaben ausgeführt werden sollen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Verpasstes Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
</context>
</TS>
