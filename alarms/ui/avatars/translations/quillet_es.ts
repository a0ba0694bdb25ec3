<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
    <context>
        <name>ZcAvatarEditorDialog</name>
        <message>
            <source>Avatar editor</source>
            <translation>Editor de avatar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarEditorWidget</name>
        <message>
            <source>Avatar editor</source>
            <translation>Editor de avatar</translation>
        </message>
        <message>
            <source>Open image</source>
            <translation>Abrir imagen</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Borrar</translation>
        </message>
        <message>
            <source>Avatar preview</source>
            <translation>Vista previa del avatar</translation>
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
            <translation>Ancho</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Alto</translation>
        </message>
        <message>
            <source>Anchor</source>
            <translation>Anclaje</translation>
        </message>
        <message>
            <source>Select Image</source>
            <translation>Seleccionar imagen</translation>
        </message>
        <message>
            <source>Image Files (*.jpg *.jpeg *.png)</source>
            <translation>Archivos de imagen (*.jpg *.jpeg *.png)</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarFrame</name>
        <message>
            <source>click to select</source>
            <translation>clic para elegir</translation>
        </message>
    </context>
    <context>
        <name>ZcGravatarFrame</name>
        <message>
            <source>enter e-mail</source>
            <translation>escriba el correo</translation>
        </message>
    </context>
</TS>
