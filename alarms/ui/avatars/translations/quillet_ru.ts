<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
    <context>
        <name>ZcAvatarEditorDialog</name>
        <message>
            <source>Avatar editor</source>
            <translation>Редактор аватара</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarEditorWidget</name>
        <message>
            <source>Avatar editor</source>
            <translation>Редактор аватара</translation>
        </message>
        <message>
            <source>Open image</source>
            <translation>Открыть изображение</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Очистить</translation>
        </message>
        <message>
            <source>Avatar preview</source>
            <translation>Просмотр аватара</translation>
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
            <translation>Ширина</translation>
        </message>
        <message>
            <source>Height</source>
            <translation>Высота</translation>
        </message>
        <message>
            <source>Anchor</source>
            <translation>Привязка</translation>
        </message>
        <message>
            <source>Select Image</source>
            <translation>Выберите изображение</translation>
        </message>
        <message>
            <source>Image Files (*.jpg *.jpeg *.png)</source>
            <translation>Изображения (*.jpg *.jpeg *.png)</translation>
        </message>
    </context>
    <context>
        <name>ZcAvatarFrame</name>
        <message>
            <source>click to select</source>
            <translation>нажмите для выбора</translation>
        </message>
    </context>
    <context>
        <name>ZcGravatarFrame</name>
        <message>
            <source>enter e-mail</source>
            <translation>введите e-mail</translation>
        </message>
    </context>
</TS>
