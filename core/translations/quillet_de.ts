<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZcTimeZone</name>
    <message>
        <source>Invalid timezone</source>
        <translation>Ungültige Zeitzone</translation>
    </message>
</context>
<context>
    <name>ZcXmlSerializer</name>
    <message>
        <source>the document could not be encrypted</source>
        <translation>das Dokument konnte nicht verschlüsselt werden</translation>
    </message>
    <message>
        <source>the document would be larger than the %1 MiB that can be read back</source>
        <translation>das Dokument wäre größer als die %1 MiB, die wieder gelesen werden können</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the database refused the change</source>
        <translation>die Datenbank hat die Änderung abgelehnt</translation>
    </message>
</context>
</TS>
