<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ZcAddonsTreeModel</name>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Active</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Add-on</source>
        <translation>Componente</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>ZcAddonsTreeView</name>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="28"/>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="29"/>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="30"/>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="31"/>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
</context>
<context>
    <name>ZcCalendarWidget</name>
    <message>
        <location filename="../zccalendarwidget.cpp" line="150"/>
        <location filename="../zccalendarwidget.cpp" line="536"/>
        <location filename="../zccalendarwidget.cpp" line="541"/>
        <source>Upcoming alarms:</source>
        <translation>Prossime sveglie:</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="151"/>
        <location filename="../zccalendarwidget.cpp" line="557"/>
        <location filename="../zccalendarwidget.cpp" line="561"/>
        <source>Next birthday:</source>
        <translation>Prossimo compleanno:</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="206"/>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="207"/>
        <source>Clock settings</source>
        <translation>Impostazioni orologio</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="208"/>
        <source>Add timezone</source>
        <translation>Nuovo fuso</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="209"/>
        <source>Add alarm</source>
        <translation>Nuova sveglia</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="210"/>
        <source>Add birthday</source>
        <translation>Compleanno</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="211"/>
        <source>Add note</source>
        <translation>Nuova nota</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="212"/>
        <source>Add diary entry</source>
        <translation>Pagina di diario</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="213"/>
        <source>Change day and time settings...</source>
        <translation>Modifica data e ora...</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="225"/>
        <source>Not available</source>
        <translation>Non disponibile</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="588"/>
        <source>Date and time settings</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="589"/>
        <source>No date and time settings program was found on this computer.</source>
        <translation>Su questo computer non è stato trovato alcun programma per impostare data e ora.</translation>
    </message>
</context>
<context>
    <name>ZcSkinSelectionWidget</name>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="179"/>
        <location filename="../zcskinselectionwidget.cpp" line="250"/>
        <source>Author: %1</source>
        <translation>Autore: %1</translation>
    </message>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="180"/>
        <location filename="../zcskinselectionwidget.cpp" line="251"/>
        <source>Version: %1</source>
        <translation>Versione: %1</translation>
    </message>
</context>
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
    <message>
        <source>There is no room in "%1" for the shared clock block "%2".</source>
        <translation>In "%1" non c'è spazio per il blocco condiviso dell'orologio "%2".</translation>
    </message>
</context>
</TS>
