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
</context>
</TS>
