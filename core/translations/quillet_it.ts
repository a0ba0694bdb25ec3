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
</context>
<context>
    <name>Database</name>
    <message>
        <source>the database refused the change</source>
        <translation>il database ha rifiutato la modifica</translation>
    </message>
</context>
</TS>
