<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZcFancyTitledWidget</name>
    <message>
        <location filename="../zcfancytitledwidget.cpp" line="12"/>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>ZcRowContextMenu</name>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ZcVolumeSlider</name>
    <message>
        <source>Muted</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volume : %1%</translation>
    </message>
</context>
<context>
    <name>ZcSaveNotice</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer les paramètres dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>Alarms, notes and to-dos could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer les alarmes, notes et tâches dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The sticky notes could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer les notes adhésives dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossible d’enregistrer les choix de langue, de démarrage et d’économiseur d’écran dans « %1 » : %2.</translation>
    </message>
    <message>
        <source>The file was left as it was; the program tries again at the next change.</source>
        <translation>Le fichier est resté tel quel ; le programme réessaiera à la prochaine modification.</translation>
    </message>
</context>
<context>
    <name>ZcDateTimeField</name>
    <message>
        <source>Not a date</source>
        <translation>Date invalide</translation>
    </message>
    <message>
        <source>Not a time</source>
        <translation>Heure invalide</translation>
    </message>
    <message>
        <source>No such day</source>
        <translation>Ce jour n'existe pas</translation>
    </message>
    <message>
        <source>Year in four digits</source>
        <translation>Année sur quatre chiffres</translation>
    </message>
    <message>
        <source>No such time that day</source>
        <translation>Cette heure n'existe pas</translation>
    </message>
    <message>
        <source>Type it with its separators</source>
        <translation>Saisir avec les séparateurs</translation>
    </message>
    <message>
        <source>Type AM or PM</source>
        <translation>Saisir AM ou PM</translation>
    </message>
</context>
<context>
    <name>ZcPictureRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 pixels on a side.</source>
        <translation>« %1 » dépasse %2 pixels de côté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>« %1 » n&apos;a pas répondu en 5 secondes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>« %1 » ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>The path of &quot;%1&quot; is a loop of symbolic links.</source>
        <translation>Le chemin de « %1 » est une boucle de liens symboliques.</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>Impossible d&apos;utiliser cette image</translation>
    </message>
</context>
<context>
    <name>ZcNotificationQueue</name>
    <message numerus="yes">
        <source>%n more like this</source>
        <translation>
                <numerusform>%n autre du même genre</numerusform>
                <numerusform>%n autres du même genre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like this:</source>
        <translation>
                <numerusform>%n autre du même genre :</numerusform>
                <numerusform>%n autres du même genre :</numerusform>
        </translation>
    </message>
</context>
</TS>
