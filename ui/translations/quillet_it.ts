<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ZcFancyTitledWidget</name>
    <message>
        <location filename="../zcfancytitledwidget.cpp" line="12"/>
        <source>Untitled</source>
        <translation>Senza titolo</translation>
    </message>
</context>
<context>
    <name>ZcRowContextMenu</name>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>ZcVolumeSlider</name>
    <message>
        <source>Muted</source>
        <translation>Muto</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volume: %1%</translation>
    </message>
</context>
<context>
    <name>ZcSaveNotice</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare le impostazioni in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>Alarms, notes and to-dos could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare sveglie, note e attività in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The sticky notes could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare i foglietti adesivi in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Impossibile salvare le scelte di lingua, avvio automatico e salvaschermo in &quot;%1&quot;: %2.</translation>
    </message>
    <message>
        <source>The file was left as it was; the program tries again at the next change.</source>
        <translation>Il file è rimasto com’era; il programma riproverà alla prossima modifica.</translation>
    </message>
</context>
<context>
    <name>ZcDateTimeField</name>
    <message>
        <source>Not a date</source>
        <translation>Data non valida</translation>
    </message>
    <message>
        <source>Not a time</source>
        <translation>Ora non valida</translation>
    </message>
    <message>
        <source>No such day</source>
        <translation>Giorno inesistente</translation>
    </message>
    <message>
        <source>Year in four digits</source>
        <translation>Anno di quattro cifre</translation>
    </message>
    <message>
        <source>No such time that day</source>
        <translation>Ora inesistente</translation>
    </message>
    <message>
        <source>Type it with its separators</source>
        <translation>Digitare con i separatori</translation>
    </message>
    <message>
        <source>Type AM or PM</source>
        <translation>Digitare AM o PM</translation>
    </message>
</context>
<context>
    <name>ZcPictureRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 pixels on a side.</source>
        <translation>«%1» supera %2 pixel per lato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>«%1» non ha risposto entro 5 secondi.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>«%1» non può essere letto come immagine.</translation>
    </message>
    <message>
        <source>The path of &quot;%1&quot; is a loop of symbolic links.</source>
        <translation>Il percorso di «%1» è un ciclo di collegamenti simbolici.</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>Impossibile usare questa immagine</translation>
    </message>
</context>
<context>
    <name>ZcNotificationQueue</name>
    <message numerus="yes">
        <source>%n more like this</source>
        <translation>
                <numerusform>Altro %n dello stesso tipo</numerusform>
                <numerusform>Altri %n dello stesso tipo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like this:</source>
        <translation>
                <numerusform>Altro %n dello stesso tipo:</numerusform>
                <numerusform>Altri %n dello stesso tipo:</numerusform>
        </translation>
    </message>
</context>
</TS>
