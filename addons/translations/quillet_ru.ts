<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZcLoadgaugeAddon</name>
    <message>
        <source>cpu</source>
        <translation>цп</translation>
    </message>
</context>
<context>
    <name>ZcRamgaugeAddon</name>
    <message>
        <source>mem</source>
        <translation>озу</translation>
    </message>
</context>
<context>
    <name>ZcStarwheelAddon</name>
    <message>
        <source>Shows zodiac sign for current date</source>
        <translation>Показывает знак зодиака текущей даты</translation>
    </message>
</context>
</TS>
