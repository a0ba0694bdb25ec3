<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
    <context>
        <name>ZcAvatarEditorDialog</name>
        <message>
            <source>Avatar editor</source>
            <translation>Editor avatar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarEditorWidget</name>
        <message>
            <source>Avatar editor</source>
            <translation>Editor avatar</translation>
        </message>
        <message>
            <source>Open image</source>
            <translation>Apri immagine</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Cancella</translation>
        </message>
        <message>
            <source>Avatar preview</source>
            <translation>Anteprima avatar</translation>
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
            <translation>Larghezza</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Altezza</translation>
        </message>
        <message>
            <source>Anchor</source>
            <translation>Ancoraggio</translation>
        </message>
        <message>
            <source>Select Image</source>
            <translation>Seleziona immagine</translation>
        </message>
        <message>
            <source>Image Files (*.jpg *.jpeg *.png)</source>
            <translation>File immagine (*.jpg *.jpeg *.png)</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarFrame</name>
        <message>
            <source>click to select</source>
            <translation>clic per scegliere</translation>
        </message>
    </context>
    <context>
        <name>ZcGravatarFrame</name>
        <message>
            <source>enter e-mail</source>
            <translation>inserisci e-mail</translation>
        </message>
    </context>
</TS>
