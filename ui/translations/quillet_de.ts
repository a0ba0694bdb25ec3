<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZcFancyTitledWidget</name>
    <message>
        <location filename="../zcfancytitledwidget.cpp" line="12"/>
        <source>Untitled</source>
        <translation>Ohne Titel</translation>
    </message>
</context>
<context>
    <name>ZcRowContextMenu</name>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ZcVolumeSlider</name>
    <message>
        <source>Muted</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Lautstärke: %1%</translation>
    </message>
</context>
<context>
    <name>ZcSaveNotice</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Die Einstellungen konnten nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Alarms, notes and to-dos could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Alarme, Notizen und Aufgaben konnten nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The sticky notes could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Die Haftnotizen konnten nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Die Wahl von Sprache, Autostart und Bildschirmschoner konnte nicht in „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>The file was left as it was; the program tries again at the next change.</source>
        <translation>Die Datei blieb unverändert; das Programm versucht es bei der nächsten Änderung erneut.</translation>
    </message>
</context>
<context>
    <name>ZcDateTimeField</name>
    <message>
        <source>Not a date</source>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>Not a time</source>
        <translation>Keine Uhrzeit</translation>
    </message>
    <message>
        <source>No such day</source>
        <translation>Diesen Tag gibt es nicht</translation>
    </message>
    <message>
        <source>Year in four digits</source>
        <translation>Jahr vierstellig</translation>
    </message>
    <message>
        <source>No such time that day</source>
        <translation>Diese Uhrzeit gibt es nicht</translation>
    </message>
    <message>
        <source>Type it with its separators</source>
        <translation>Mit Trennzeichen eingeben</translation>
    </message>
    <message>
        <source>Type AM or PM</source>
        <translation>AM oder PM eingeben</translation>
    </message>
</context>
<context>
    <name>ZcPictureRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 pixels on a side.</source>
        <translation>„%1“ ist auf einer Seite größer als %2 Pixel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>„%1“ hat nicht innerhalb von 5 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>„%1“ kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>The path of &quot;%1&quot; is a loop of symbolic links.</source>
        <translation>Der Pfad von „%1“ bildet eine Schleife aus symbolischen Links.</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>Dieses Bild kann nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>ZcNotificationQueue</name>
    <message numerus="yes">
        <source>%n more like this</source>
        <translation>
                <numerusform>%n weitere dieser Art</numerusform>
                <numerusform>%n weitere dieser Art</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like this:</source>
        <translation>
                <numerusform>%n weitere dieser Art:</numerusform>
                <numerusform>%n weitere dieser Art:</numerusform>
        </translation>
    </message>
</context>
</TS>
