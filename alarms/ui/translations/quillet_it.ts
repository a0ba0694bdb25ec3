<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Sveglia singola</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Sveglia oraria</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Sveglia giornaliera</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Sveglia settimanale</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Sveglia mensile</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Sveglia annuale</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Sveglia periodica</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
    </message>
</context>
<context>
    <name>ZaTask</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Esecuzione</translation>
    </message>
</context>
<context>
    <name>ZcAlarmInstance</name>
    <message>
        <source>Event: %1</source>
        <translation>Evento: %1</translation>
    </message>
    <message>
        <source>Birthday: %1</source>
        <translation>Compleanno: %1</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Sveglie saltate</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Alcune sveglie sono state saltate. Selezionare le sveglie di cui eseguire le attività.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Data e ora saltate</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Salta tutte</translation>
    </message>
</context>
</TS>
