<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>ZcAvatarEditorDialog</name>
        <message>
            <source>Avatar editor</source>
            <translation>Avatar-Editor</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarEditorWidget</name>
        <message>
            <source>Avatar editor</source>
            <translation>Avatar-Editor</translation>
        </message>
        <message>
            <source>Open image</source>
            <translation>Bild öffnen</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Avatar preview</source>
            <translation>Avatar-Vorschau</translation>
        </message>
        <message>
            <source>X</source>
            <translation>X</translation>
        </message>
        <message>
            <source>Y</source>
            <translation>Y</translation>
        </message>
        <message>
            <source>Width</source>
            <translation>Breite</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Höhe</translation>
        </message>
        <message>
            <source>Anchor</source>
            <translation>Anker</translation>
        </message>
        <message>
            <source>Select Image</source>
            <translation>Bild auswählen</translation>
        </message>
        <message>
            <source>Image Files (*.jpg *.jpeg *.png)</source>
            <translation>Bilddateien (*.jpg *.jpeg *.png)</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarFrame</name>
        <message>
            <source>click to select</source>
            <translation>zum Auswählen klicken</translation>
        </message>
    </context>
    <context>
        <name>ZcGravatarFrame</name>
        <message>
            <source>enter e-mail</source>
            <translation>E-Mail eingeben</translation>
        </message>
    </context>
</TS>
