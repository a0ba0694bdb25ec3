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
<context>
    <name>ZcXmlSerializer</name>
    <message>
        <source>the document could not be encrypted</source>
        <translation>il documento non è stato cifrato</translation>
    </message>
    <message>
        <source>the document would be larger than the %1 MiB that can be read back</source>
        <translation>il documento supererebbe i %1 MiB che si possono rileggere</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the database refused the change</source>
        <translation>il database ha rifiutato la modifica</translation>
    </message>
</context>
</TS>
