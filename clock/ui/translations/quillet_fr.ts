<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZcHourpaneWidget</name>
    <message>
        <source>No settings key was found: "%1" is missing or has no valid [Crypto] SettingsKey.</source>
        <translation>Aucune clé de paramètres trouvée : « %1 » est absent ou n'a pas de [Crypto] SettingsKey valide.</translation>
    </message>
    <message>
        <source>The clock font "%1" is missing or damaged.</source>
        <translation>La police de l'horloge « %1 » est absente ou endommagée.</translation>
    </message>
    <message>
        <source>The skins folder "%1" is missing.</source>
        <translation>Le dossier des thèmes « %1 » est absent.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found in "%2" or cannot be read.</source>
        <translation>Le thème « %1 » est introuvable dans « %2 » ou illisible.</translation>
    </message>
    <message>
        <source>The shared clock block "%1" belongs to another user.</source>
        <translation>Le bloc partagé de l'horloge « %1 » appartient à un autre utilisateur.</translation>
    </message>
</context>
</TS>
