<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZcHourpaneSkin</name>
    <message>
        <source>UP</source>
        <translation>ВРЕМЯ</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>РАБОТЫ</translation>
    </message>
    <message>
        <source>AM</source>
        <translation>ДП</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>ПП</translation>
    </message>
    <message>
        <source>DAYS</source>
        <translation>ДНЕЙ</translation>
    </message>
</context>
</TS>
