<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ZcLoadgaugeAddon</name>
    <message>
        <source>cpu</source>
        <translation>cpu</translation>
    </message>
</context>
<context>
    <name>ZcRamgaugeAddon</name>
    <message>
        <source>mem</source>
        <translation>mem</translation>
    </message>
</context>
<context>
    <name>ZcStarwheelAddon</name>
    <message>
        <source>Shows zodiac sign for current date</source>
        <translation>Mostra il segno zodiacale del giorno</translation>
    </message>
</context>
</TS>
