<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Database</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Can't open the database. Alarms, notes and to-dos will not be saved.</source>
        <translation>Die Datenbank kann nicht geöffnet werden. Wecker, Notizen und Aufgaben werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The file "%1" of the user "%2" lies beside the database and could not be moved aside. Alarms, notes and to-dos will not be saved.</source>
        <translation>Die Datei „%1“ des Benutzers „%2“ liegt neben der Datenbank und konnte nicht beiseitegelegt werden. Wecker, Notizen und Aufgaben werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>Die Datenbank war beschädigt. Sie wurde als „%1“ aufbewahrt und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The database could not be read. It was kept as "%1" and a new one was started.</source>
        <translation>Die Datenbank konnte nicht gelesen werden. Sie wurde als „%1“ aufbewahrt und eine neue wurde angelegt.</translation>
    </message>
    <message>
        <source>The settings could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>Die Einstellungen konnten nicht gelesen werden. Sie wurden als „%1“ aufbewahrt; die Standardwerte gelten.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read from "%1"; the defaults are used.</source>
        <translation>Die Einstellungen für Sprache, Anmeldung und Bildschirmschoner konnten nicht aus „%1“ gelesen werden; die Standardwerte gelten.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>Die Einstellungen für Sprache, Anmeldung und Bildschirmschoner konnten nicht gelesen werden. Sie wurden als „%1“ aufbewahrt; die Standardwerte gelten.</translation>
    </message>
    <message>
        <source>The sticky notes could not be read. They were kept as "%1".</source>
        <translation>Die Haftnotizen konnten nicht gelesen werden. Sie wurden als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>The brush of the skin "%1" is too large; the skin is drawn without it.</source>
        <translation>Der Pinsel des Designs „%1“ ist zu groß; das Design wird ohne ihn gezeichnet.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to another user. The taskbar clock and messages between windows will not work.</source>
        <translation>Der Ordner „%1“ gehört einem anderen Benutzer. Die Taskleistenuhr und Nachrichten zwischen Fenstern funktionieren nicht.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to the user "%2". %3 does not read or store its data there and ends. Start %3 as that user, or have the folder given back to you (chown) or moved away.</source>
        <translation>Der Ordner „%1“ gehört dem Benutzer „%2“. %3 liest und speichert dort keine Daten und wird beendet. Starten Sie %3 als dieser Benutzer oder lassen Sie sich den Ordner zurückgeben (chown) oder ihn verschieben.</translation>
    </message>
    <message>
        <source>Other users may change the folder "%1". %2 does not read or store its data there and ends. Have it made writable by its owner alone (chmod go-w), or keep the data elsewhere.</source>
        <translation>Andere Benutzer können den Ordner „%1“ ändern. %2 liest und speichert dort keine Daten und wird beendet. Lassen Sie ihn nur für seinen Besitzer beschreibbar machen (chmod go-w) oder legen Sie die Daten anderswo ab.</translation>
    </message>
    <message>
        <source>The folder "%1" could not be made, written or made private. The taskbar clock and messages between windows will not work.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt, beschrieben oder privat gemacht werden. Die Taskleistenuhr und Nachrichten zwischen Fenstern funktionieren nicht.</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 läuft bereits.</translation>
    </message>
    <message>
        <source>%1 is already running on the display %2.</source>
        <translation>%1 läuft bereits auf dem Bildschirm %2.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found or could not be read; the skin "Default" is used.</source>
        <translation>Das Design „%1“ wurde nicht gefunden oder ist unlesbar; das Design „Default“ wird verwendet.</translation>
    </message>
    <message>
        <source>The settings held more than %1 time zones; the first %1 were kept.</source>
        <translation>Die Einstellungen enthielten mehr als %1 Zeitzonen; die ersten %1 wurden behalten.</translation>
    </message>
    <message>
        <source>The settings held more than %1 NTP servers; the first %1 were kept.</source>
        <translation>Die Einstellungen enthielten mehr als %1 NTP-Server; die ersten %1 wurden behalten.</translation>
    </message>
</context>
</TS>
