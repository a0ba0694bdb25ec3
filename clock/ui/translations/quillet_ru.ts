<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZcAddonsTreeModel</name>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Active</source>
        <translation>Активно</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Add-on</source>
        <translation>Дополнение</translation>
    </message>
    <message>
        <location filename="../zcaddonstreemodel.cpp" line="87"/>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ZcAddonsTreeView</name>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="28"/>
        <source>Settings...</source>
        <translation>Настройки...</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="29"/>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Activate</source>
        <translation>Включить</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="30"/>
        <source>Move up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="31"/>
        <source>Move down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <location filename="../zcaddonstreeview.cpp" line="74"/>
        <source>Deactivate</source>
        <translation>Выключить</translation>
    </message>
</context>
<context>
    <name>ZcCalendarWidget</name>
    <message>
        <location filename="../zccalendarwidget.cpp" line="150"/>
        <location filename="../zccalendarwidget.cpp" line="536"/>
        <location filename="../zccalendarwidget.cpp" line="541"/>
        <source>Upcoming alarms:</source>
        <translation>Ближайшие будильники:</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="151"/>
        <location filename="../zccalendarwidget.cpp" line="557"/>
        <location filename="../zccalendarwidget.cpp" line="561"/>
        <source>Next birthday:</source>
        <translation>Ближайший день рождения:</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="206"/>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="207"/>
        <source>Clock settings</source>
        <translation>Настройки часов</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="208"/>
        <source>Add timezone</source>
        <translation>Новый пояс</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="209"/>
        <source>Add alarm</source>
        <translation>Новый будильник</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="210"/>
        <source>Add birthday</source>
        <translation>День рождения</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="211"/>
        <source>Add note</source>
        <translation>Новая заметка</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="212"/>
        <source>Add diary entry</source>
        <translation>Запись в дневник</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="213"/>
        <source>Change day and time settings...</source>
        <translation>Изменить настройки даты и времени...</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="225"/>
        <source>Not available</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="588"/>
        <source>Date and time settings</source>
        <translation>Настройки даты и времени</translation>
    </message>
    <message>
        <location filename="../zccalendarwidget.cpp" line="589"/>
        <source>No date and time settings program was found on this computer.</source>
        <translation>На этом компьютере не найдена программа настройки даты и времени.</translation>
    </message>
</context>
<context>
    <name>ZcSkinSelectionWidget</name>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="179"/>
        <location filename="../zcskinselectionwidget.cpp" line="250"/>
        <source>Author: %1</source>
        <translation>Автор: %1</translation>
    </message>
    <message>
        <location filename="../zcskinselectionwidget.cpp" line="180"/>
        <location filename="../zcskinselectionwidget.cpp" line="251"/>
        <source>Version: %1</source>
        <translation>Версия: %1</translation>
    </message>
</context>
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
    <message>
        <source>There is no room in "%1" for the shared clock block "%2".</source>
        <translation>В «%1» нет места для общего блока часов «%2».</translation>
    </message>
</context>
</TS>
