<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ZcFancyTitledWidget</name>
    <message>
        <location filename="../zcfancytitledwidget.cpp" line="12"/>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>ZcRowContextMenu</name>
    <message>
        <source>Settings...</source>
        <translation>Configuración...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ZcVolumeSlider</name>
    <message>
        <source>Muted</source>
        <translation>Silenciado</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Volumen: %1%</translation>
    </message>
</context>
<context>
    <name>ZcSaveNotice</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la configuración en «%1»: %2.</translation>
    </message>
    <message>
        <source>Alarms, notes and to-dos could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudieron guardar las alarmas, notas y tareas en «%1»: %2.</translation>
    </message>
    <message>
        <source>The sticky notes could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudieron guardar las notas adhesivas en «%1»: %2.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be saved to &quot;%1&quot;: %2.</source>
        <translation>No se pudo guardar la elección de idioma, inicio automático y salvapantallas en «%1»: %2.</translation>
    </message>
    <message>
        <source>The file was left as it was; the program tries again at the next change.</source>
        <translation>El archivo quedó como estaba; el programa lo intentará de nuevo con el próximo cambio.</translation>
    </message>
</context>
<context>
    <name>ZcDateTimeField</name>
    <message>
        <source>Not a date</source>
        <translation>Fecha no válida</translation>
    </message>
    <message>
        <source>Not a time</source>
        <translation>Hora no válida</translation>
    </message>
    <message>
        <source>No such day</source>
        <translation>Ese día no existe</translation>
    </message>
    <message>
        <source>Year in four digits</source>
        <translation>Año con cuatro cifras</translation>
    </message>
    <message>
        <source>No such time that day</source>
        <translation>Esa hora no existe</translation>
    </message>
    <message>
        <source>Type it with its separators</source>
        <translation>Escríbala con separadores</translation>
    </message>
    <message>
        <source>Type AM or PM</source>
        <translation>Escriba AM o PM</translation>
    </message>
</context>
<context>
    <name>ZcPictureRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 pixels on a side.</source>
        <translation>«%1» supera los %2 píxeles por lado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>«%1» no respondió en 5 segundos.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>«%1» no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>The path of &quot;%1&quot; is a loop of symbolic links.</source>
        <translation>La ruta de «%1» es un bucle de enlaces simbólicos.</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>No se puede usar esta imagen</translation>
    </message>
</context>
<context>
    <name>ZcNotificationQueue</name>
    <message numerus="yes">
        <source>%n more like this</source>
        <translation>
                <numerusform>%n más del mismo tipo</numerusform>
                <numerusform>%n más del mismo tipo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like this:</source>
        <translation>
                <numerusform>%n más del mismo tipo:</numerusform>
                <numerusform>%n más del mismo tipo:</numerusform>
        </translation>
    </message>
</context>
</TS>
