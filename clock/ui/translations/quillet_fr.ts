<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZcAddonsTreeModel</name>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Add-on</source>
        <translation>Module</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ZcAddonsTreeView</name>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="28"/>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="29"/>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="30"/>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="31"/>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
</context>
<context>
    <name>ZcCalendarWidget</name>
    <message>
        <location filename="../zccalendarwidget.cpp" line="150"/>
        <location filename="../zccalendarwidget.cpp" line="536"/>
        <location filename="../zccalendarwidget.cpp" line="541"/>
        <source>Upcoming alarms:</source>
        <translation>Prochaines alarmes :</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="151"/>
        <location filename="../zccalendarwidget.cpp" line="557"/>
        <location filename="../zccalendarwidget.cpp" line="561"/>
        <source>Next birthday:</source>
        <translation>Prochain anniversaire :</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="206"/>
        <source>Today</source>
        <translation>Aujourd'hui</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="207"/>
        <source>Clock settings</source>
        <translation>Réglages de l'horloge</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="208"/>
        <source>Add timezone</source>
        <translation>Nouveau fuseau</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="209"/>
        <source>Add alarm</source>
        <translation>Nouvelle alarme</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="210"/>
        <source>Add birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="211"/>
        <source>Add note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="212"/>
        <source>Add diary entry</source>
        <translation>Entrée de journal</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="213"/>
        <source>Change day and time settings...</source>
        <translation>Modifier la date et l'heure...</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="225"/>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="588"/>
        <source>Date and time settings</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="589"/>
        <source>No date and time settings program was found on this computer.</source>
        <translation>Aucun programme de réglage de la date et de l'heure n'a été trouvé sur cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>ZcSkinSelectionWidget</name>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="179"/>
        <location filename="../zcskinselectionwidget.cpp" line="250"/>
        <source>Author: %1</source>
        <translation>Auteur : %1</translation>
    </message>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="180"/>
        <location filename="../zcskinselectionwidget.cpp" line="251"/>
        <source>Version: %1</source>
        <translation>Version : %1</translation>
    </message>
</context>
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
    <message>
        <source>There is no room in "%1" for the shared clock block "%2".</source>
        <translation>Il n'y a plus de place dans « %1 » pour le bloc partagé de l'horloge « %2 ».</translation>
    </message>
</context>
</TS>
