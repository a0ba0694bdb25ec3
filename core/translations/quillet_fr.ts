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
<context>
    <name>ZcXmlSerializer</name>
    <message>
        <source>the document could not be encrypted</source>
        <translation>le document n’a pas pu être chiffré</translation>
    </message>
    <message>
        <source>the document would be larger than the %1 MiB that can be read back</source>
        <translation>le document dépasserait les %1 Mio qui peuvent être relus</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the database refused the change</source>
        <translation>la base de données a refusé la modification</translation>
    </message>
</context>
</TS>
