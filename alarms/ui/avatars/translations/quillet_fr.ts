<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
    <context>
        <name>ZcAvatarEditorDialog</name>
        <message>
            <source>Avatar editor</source>
            <translation>Éditeur d'avatar</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annuler</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarEditorWidget</name>
        <message>
            <source>Avatar editor</source>
            <translation>Éditeur d'avatar</translation>
        </message>
        <message>
            <source>Open image</source>
            <translation>Ouvrir une image</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Effacer</translation>
        </message>
        <message>
            <source>Avatar preview</source>
            <translation>Aperçu de l'avatar</translation>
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
            <translation>Largeur</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Hauteur</translation>
        </message>
        <message>
            <source>Anchor</source>
            <translation>Ancrage</translation>
        </message>
        <message>
            <source>Select Image</source>
            <translation>Choisir une image</translation>
        </message>
        <message>
            <source>Image Files (*.jpg *.jpeg *.png)</source>
            <translation>Fichiers image (*.jpg *.jpeg *.png)</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarFrame</name>
        <message>
            <source>click to select</source>
            <translation>cliquer pour choisir</translation>
        </message>
    </context>
    <context>
        <name>ZcGravatarFrame</name>
        <message>
            <source>enter e-mail</source>
            <translation>saisir l'e-mail</translation>
        </message>
    </context>
</TS>
