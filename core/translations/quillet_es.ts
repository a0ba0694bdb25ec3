<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ZcTimeZone</name>
    <message>
        <source>Invalid timezone</source>
        <translation>Zona horaria no válida</translation>
    </message>
</context>
</TS>
