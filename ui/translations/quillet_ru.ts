<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZcFancyTitledWidget</name>
    <message>
        <location filename="../zcfancytitledwidget.cpp" line="12"/>
        <source>Untitled</source>
        <translation>Без названия</translation>
    </message>
</context>
<context>
    <name>ZcRowContextMenu</name>
    <message>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ZcVolumeSlider</name>
    <message>
        <source>Muted</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Volume: %1%</source>
        <translation>Громкость: %1%</translation>
    </message>
</context>
</TS>
