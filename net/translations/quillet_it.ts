<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ZcNtpClient</name>
    <message>
        <source>NTP server is unreachable</source>
        <translation>Server NTP irraggiungibile</translation>
    </message>
    <message>
        <source>Response is not aviable</source>
        <translation>Nessuna risposta</translation>
    </message>
    <message>
        <source>Response read error</source>
        <translation>Errore di lettura della risposta</translation>
    </message>
</context>
<context>
    <name>ZcNtpProcessingThread</name>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Connessione al server NTP...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message>
        <source>Read server time...</source>
        <translation>Lettura ora del server...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Elaborazione...</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>ZcTimeSyncRequest</name>
    <message>
        <source>Cannot tell who runs the time service on port %1.</source>
        <translation>Impossibile stabilire chi esegue il servizio orario sulla porta %1.</translation>
    </message>
    <message>
        <source>The time service on port %1 belongs to user %2 and is not trusted.</source>
        <translation>Il servizio orario sulla porta %1 appartiene all&apos;utente %2 e non è affidabile.</translation>
    </message>
    <message>
        <source>The NTP server&apos;s name or port is not valid.</source>
        <translation>Il nome o la porta del server NTP non sono validi.</translation>
    </message>
    <message>
        <source>Cannot connect to the time service on port %1.</source>
        <translation>Impossibile connettersi al servizio orario sulla porta %1.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not accept the connection in time.</source>
        <translation>Il servizio orario sulla porta %1 non ha accettato la connessione in tempo.</translation>
    </message>
    <message>
        <source>The time service on port %1 closed the connection without an answer.</source>
        <translation>Il servizio orario sulla porta %1 ha chiuso la connessione senza rispondere.</translation>
    </message>
    <message>
        <source>The time service on port %1 gave an unexpected answer.</source>
        <translation>Il servizio orario sulla porta %1 ha dato una risposta inattesa.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not answer in time.</source>
        <translation>Il servizio orario sulla porta %1 non ha risposto in tempo.</translation>
    </message>
</context>
</TS>
