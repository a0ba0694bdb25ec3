<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ZcTimeZone</name>
    <message>
        <source>Invalid timezone</source>
        <translation>Fuso orario non valido</translation>
    </message>
</context>
</TS>
