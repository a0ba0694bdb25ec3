<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ZaDateTimeAlarm</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
</context>
<context>
    <name>ZcOnceAlarm</name>
    <message>
        <source>Date: </source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Eliminar automáticamente</translation>
    </message>
</context>
<context>
    <name>ZaWindowedAlarm</name>
    <message>
        <source> Time: </source>
        <translation> Hora: </translation>
    </message>
    <message>
        <source>The alarm should be active only during this time</source>
        <translation>La alarma solo está activa durante este intervalo</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Después de</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Antes de</translation>
    </message>
</context>
<context>
    <name>ZcHourlyAlarm</name>
    <message>
        <source>Minutes after the hour</source>
        <translation>Minutos después de la hora</translation>
    </message>
    <message>
        <source>Minutes after the hour: </source>
        <translation>Minutos después de la hora: </translation>
    </message>
</context>
<context>
    <name>ZcPeriodicAlarm</name>
    <message>
        <source>Step (minutes)</source>
        <translation>Paso (minutos)</translation>
    </message>
    <message>
        <source>Step (minutes): </source>
        <translation>Paso (minutos): </translation>
    </message>
</context>
<context>
    <name>ZcDailyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Days: </source>
        <translation>Días: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Days of week</source>
        <translation>Días de la semana</translation>
    </message>
</context>
<context>
    <name>ZcWeeklyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Day of week: </source>
        <translation>Día de la semana: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Día de la semana</translation>
    </message>
</context>
<context>
    <name>ZcMonthlyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Day of month: </source>
        <translation>Día del mes: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Día del mes</translation>
    </message>
</context>
<context>
    <name>ZcAnnualyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Hora: </translation>
    </message>
    <message>
        <source>Day: </source>
        <translation>Día: </translation>
    </message>
    <message>
        <source>Month: </source>
        <translation>Mes: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
</context>
<context>
    <name>ZcEvent</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>ZcReminder</name>
    <message>
        <source>It's time to ...</source>
        <translation>Es hora de ...</translation>
    </message>
    <message>
        <source>Remind in </source>
        <translation>Recordar en </translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Less than a minute left</source>
        <translation>Queda menos de un minuto</translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Queda aproximadamente %n minuto</numerusform>
            <numerusform>Quedan aproximadamente %n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hour(s) left</source>
        <translation>
            <numerusform>Queda aproximadamente %n hora</numerusform>
            <numerusform>Quedan aproximadamente %n horas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n day(s) left</source>
        <translation>
            <numerusform>Queda aproximadamente %n día</numerusform>
            <numerusform>Quedan aproximadamente %n días</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n week(s) left</source>
        <translation>
            <numerusform>Queda aproximadamente %n semana</numerusform>
            <numerusform>Quedan aproximadamente %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Recordarme en</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
</context>
    <context>
        <name>ZcBirthday</name>
        <message numerus="yes">
            <source>Turns %n year(s) old today</source>
            <translation>
                <numerusform>Cumple %n año hoy</numerusform>
                <numerusform>Cumple %n años hoy</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old tomorrow</source>
            <translation>
                <numerusform>Cumple %n año mañana</numerusform>
                <numerusform>Cumple %n años mañana</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 days</source>
            <translation>
                <numerusform>Cumple %n año dentro de unos %1 días</numerusform>
                <numerusform>Cumple %n años dentro de unos %1 días</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 months</source>
            <translation>
                <numerusform>Cumple %n año dentro de unos %1 meses</numerusform>
                <numerusform>Cumple %n años dentro de unos %1 meses</numerusform>
            </translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Correo</translation>
        </message>
        <message>
            <source>Gravatar</source>
            <translation>Gravatar</translation>
        </message>
        <message>
            <source>Custom avatar</source>
            <translation>Avatar propio</translation>
        </message>
        <message>
            <source>Not after today</source>
            <translation>No después de hoy</translation>
        </message>
    </context>
</TS>
