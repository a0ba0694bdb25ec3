<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ZcHourpaneWidget</name>
    <message>
        <source>No settings key was found: "%1" is missing or has no valid [Crypto] SettingsKey.</source>
        <translation>Nessuna chiave delle impostazioni trovata: "%1" manca o non ha un [Crypto] SettingsKey valido.</translation>
    </message>
    <message>
        <source>The clock font "%1" is missing or damaged.</source>
        <translation>Il carattere dell'orologio "%1" manca o è danneggiato.</translation>
    </message>
    <message>
        <source>The skins folder "%1" is missing.</source>
        <translation>La cartella delle skin "%1" manca.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found in "%2" or cannot be read.</source>
        <translation>La skin "%1" non è stata trovata in "%2" o non è leggibile.</translation>
    </message>
    <message>
        <source>The shared clock block "%1" belongs to another user.</source>
        <translation>Il blocco condiviso dell'orologio "%1" appartiene a un altro utente.</translation>
    </message>
</context>
</TS>
