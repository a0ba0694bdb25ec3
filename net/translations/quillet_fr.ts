<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZcNtpClient</name>
    <message>
        <source>NTP server is unreachable</source>
        <translation>Serveur NTP injoignable</translation>
    </message>
    <message>
        <source>Response is not aviable</source>
        <translation>Aucune réponse</translation>
    </message>
    <message>
        <source>Response read error</source>
        <translation>Erreur de lecture de la réponse</translation>
    </message>
</context>
<context>
    <name>ZcNtpProcessingThread</name>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Connexion au serveur NTP...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message>
        <source>Read server time...</source>
        <translation>Lecture de l&apos;heure du serveur...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement...</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>ZcTimeSyncRequest</name>
    <message>
        <source>Cannot tell who runs the time service on port %1.</source>
        <translation>Impossible de savoir qui exécute le service horaire sur le port %1.</translation>
    </message>
    <message>
        <source>The time service on port %1 belongs to user %2 and is not trusted.</source>
        <translation>Le service horaire du port %1 appartient à l&apos;utilisateur %2 et n&apos;est pas fiable.</translation>
    </message>
    <message>
        <source>The NTP server&apos;s name or port is not valid.</source>
        <translation>Le nom ou le port du serveur NTP n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>Cannot connect to the time service on port %1.</source>
        <translation>Impossible de se connecter au service horaire sur le port %1.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not accept the connection in time.</source>
        <translation>Le service horaire du port %1 n&apos;a pas accepté la connexion à temps.</translation>
    </message>
    <message>
        <source>The time service on port %1 closed the connection without an answer.</source>
        <translation>Le service horaire du port %1 a fermé la connexion sans répondre.</translation>
    </message>
    <message>
        <source>The time service on port %1 gave an unexpected answer.</source>
        <translation>Le service horaire du port %1 a donné une réponse inattendue.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not answer in time.</source>
        <translation>Le service horaire du port %1 n&apos;a pas répondu à temps.</translation>
    </message>
</context>
</TS>
