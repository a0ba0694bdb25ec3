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
    <message>
        <source>The NTP server&apos;s name or port is not valid.</source>
        <translation>Name oder Port des NTP-Servers ist ungültig.</translation>
    </message>
    <message>
        <source>Cannot connect to the time service on port %1.</source>
        <translation>Keine Verbindung zum Zeitdienst auf Port %1 möglich.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not accept the connection in time.</source>
        <translation>Der Zeitdienst auf Port %1 hat die Verbindung nicht rechtzeitig angenommen.</translation>
    </message>
    <message>
        <source>The time service on port %1 closed the connection without an answer.</source>
        <translation>Der Zeitdienst auf Port %1 hat die Verbindung ohne Antwort geschlossen.</translation>
    </message>
    <message>
        <source>The time service on port %1 gave an unexpected answer.</source>
        <translation>Der Zeitdienst auf Port %1 hat unerwartet geantwortet.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not answer in time.</source>
        <translation>Der Zeitdienst auf Port %1 hat nicht rechtzeitig geantwortet.</translation>
    </message>
</context>
</TS>
