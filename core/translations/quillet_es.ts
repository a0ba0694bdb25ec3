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
<context>
    <name>ZcXmlSerializer</name>
    <message>
        <source>the document could not be encrypted</source>
        <translation>no se pudo cifrar el documento</translation>
    </message>
    <message>
        <source>the document would be larger than the %1 MiB that can be read back</source>
        <translation>el documento superaría los %1 MiB que se pueden volver a leer</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the database refused the change</source>
        <translation>la base de datos rechazó el cambio</translation>
    </message>
</context>
</TS>
