<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZcHourpaneWidget</name>
    <message>
        <source>No settings key was found: "%1" is missing or has no valid [Crypto] SettingsKey.</source>
        <translation>Kein Einstellungsschlüssel gefunden: „%1“ fehlt oder hat keinen gültigen [Crypto] SettingsKey.</translation>
    </message>
    <message>
        <source>The clock font "%1" is missing or damaged.</source>
        <translation>Die Uhrschrift „%1“ fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The skins folder "%1" is missing.</source>
        <translation>Der Ordner der Skins „%1“ fehlt.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found in "%2" or cannot be read.</source>
        <translation>Der Skin „%1“ wurde in „%2“ nicht gefunden oder ist nicht lesbar.</translation>
    </message>
    <message>
        <source>The shared clock block "%1" belongs to another user.</source>
        <translation>Der gemeinsame Uhrblock „%1“ gehört einem anderen Benutzer.</translation>
    </message>
</context>
</TS>
