<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZcNtpClient</name>
    <message>
        <source>NTP server is unreachable</source>
        <translation>NTP-Server nicht erreichbar</translation>
    </message>
    <message>
        <source>Response is not aviable</source>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Response read error</source>
        <translation>Fehler beim Lesen der Antwort</translation>
    </message>
</context>
<context>
    <name>ZcNtpProcessingThread</name>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Verbinde mit NTP-Server...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Read server time...</source>
        <translation>Lese Serverzeit...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Verarbeitung...</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>ZcTimeSyncRequest</name>
    <message>
        <source>Cannot tell who runs the time service on port %1.</source>
        <translation>Es lässt sich nicht feststellen, wer den Zeitdienst auf Port %1 betreibt.</translation>
    </message>
    <message>
        <source>The time service on port %1 belongs to user %2 and is not trusted.</source>
        <translation>Der Zeitdienst auf Port %1 gehört dem Benutzer %2 und ist nicht vertrauenswürdig.</translation>
    </message>
</context>
</TS>
