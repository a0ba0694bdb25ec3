<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Однократный будильник</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Ежечасный будильник</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Ежедневный будильник</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Еженедельный будильник</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Ежемесячный будильник</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Ежегодный будильник</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Периодический будильник</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
</context>
<context>
    <name>ZaTask</name>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнение</translation>
    </message>
</context>
<context>
    <name>ZcAlarmInstance</name>
    <message>
        <source>Event: %1</source>
        <translation>Событие: %1</translation>
    </message>
    <message>
        <source>Birthday: %1</source>
        <translation>День рождения: %1</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Пропущенные будильники</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Некоторые будильники были пропущены. Выберите будильники, задачи которых нужно выполнить.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Пропущенные дата и время</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропустить все</translation>
    </message>
</context>
</TS>
