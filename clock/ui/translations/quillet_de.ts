<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZcAddonsTreeModel</name>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Add-on</source>
        <translation>Add-on</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>ZcAddonsTreeView</name>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="28"/>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="29"/>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="30"/>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="31"/>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
</context>
<context>
    <name>ZcCalendarWidget</name>
    <message>
        <location filename="../zccalendarwidget.cpp" line="150"/>
        <location filename="../zccalendarwidget.cpp" line="536"/>
        <location filename="../zccalendarwidget.cpp" line="541"/>
        <source>Upcoming alarms:</source>
        <translation>Nächste Alarme:</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="151"/>
        <location filename="../zccalendarwidget.cpp" line="557"/>
        <location filename="../zccalendarwidget.cpp" line="561"/>
        <source>Next birthday:</source>
        <translation>Nächster Geburtstag:</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="206"/>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="207"/>
        <source>Clock settings</source>
        <translation>Uhreinstellungen</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="208"/>
        <source>Add timezone</source>
        <translation>Neue Zeitzone</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="209"/>
        <source>Add alarm</source>
        <translation>Neuer Alarm</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="210"/>
        <source>Add birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="211"/>
        <source>Add note</source>
        <translation>Neue Notiz</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="212"/>
        <source>Add diary entry</source>
        <translation>Tagebucheintrag</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="213"/>
        <source>Change day and time settings...</source>
        <translation>Datum und Uhrzeit ändern...</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="225"/>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="588"/>
        <source>Date and time settings</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="589"/>
        <source>No date and time settings program was found on this computer.</source>
        <translation>Auf diesem Computer wurde kein Programm zum Einstellen von Datum und Uhrzeit gefunden.</translation>
    </message>
</context>
<context>
    <name>ZcSkinSelectionWidget</name>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="179"/>
        <location filename="../zcskinselectionwidget.cpp" line="250"/>
        <source>Author: %1</source>
        <translation>Autor: %1</translation>
    </message>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="180"/>
        <location filename="../zcskinselectionwidget.cpp" line="251"/>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
</context>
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
    <message>
        <source>There is no room in "%1" for the shared clock block "%2".</source>
        <translation>In „%1“ ist kein Platz für den gemeinsamen Uhrblock „%2“.</translation>
    </message>
</context>
</TS>
