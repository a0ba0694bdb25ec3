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
</TS>
