<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZcHourpaneWidget</name>
    <message>
        <source>No settings key was found: "%1" is missing or has no valid [Crypto] SettingsKey.</source>
        <translation>Ключ настроек не найден: файл «%1» отсутствует или не содержит верного [Crypto] SettingsKey.</translation>
    </message>
    <message>
        <source>The clock font "%1" is missing or damaged.</source>
        <translation>Шрифт часов «%1» отсутствует или повреждён.</translation>
    </message>
    <message>
        <source>The skins folder "%1" is missing.</source>
        <translation>Папка обложек «%1» отсутствует.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found in "%2" or cannot be read.</source>
        <translation>Обложка «%1» не найдена в «%2» или не читается.</translation>
    </message>
    <message>
        <source>The shared clock block "%1" belongs to another user.</source>
        <translation>Общий блок часов «%1» принадлежит другому пользователю.</translation>
    </message>
</context>
</TS>
