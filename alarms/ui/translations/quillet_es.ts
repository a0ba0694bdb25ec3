<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Alarma única</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Alarma horaria</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Alarma diaria</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Alarma semanal</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Alarma mensual</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Alarma anual</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Alarma periódica</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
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
        <translation>Cumpleaños: %1</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Alarmas omitidas</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Se omitieron algunas alarmas. Seleccione las alarmas cuyas tareas desea realizar.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Fecha y hora omitidas</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Realizar</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omitir todas</translation>
    </message>
</context>
</TS>
