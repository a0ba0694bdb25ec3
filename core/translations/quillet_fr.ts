<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZcTimeZone</name>
    <message>
        <source>Invalid timezone</source>
        <translation>Fuseau horaire non valide</translation>
    </message>
</context>
</TS>
