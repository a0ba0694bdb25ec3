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
<context>
    <name>ZcSaveNotice</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>The settings could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить настройки в «%1»: %2.</translation>
    </message>
    <message>
        <source>Alarms, notes and to-dos could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить будильники, заметки и задачи в «%1»: %2.</translation>
    </message>
    <message>
        <source>The sticky notes could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить стикеры в «%1»: %2.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be saved to &quot;%1&quot;: %2.</source>
        <translation>Не удалось сохранить выбор языка, автозапуска и заставки в «%1»: %2.</translation>
    </message>
    <message>
        <source>The file was left as it was; the program tries again at the next change.</source>
        <translation>Файл оставлен без изменений; программа попробует снова при следующем изменении.</translation>
    </message>
</context>
<context>
    <name>ZcDateTimeField</name>
    <message>
        <source>Not a date</source>
        <translation>Это не дата</translation>
    </message>
    <message>
        <source>Not a time</source>
        <translation>Это не время</translation>
    </message>
    <message>
        <source>No such day</source>
        <translation>Такого дня нет</translation>
    </message>
    <message>
        <source>Year in four digits</source>
        <translation>Год из четырёх цифр</translation>
    </message>
    <message>
        <source>No such time that day</source>
        <translation>Такого времени нет</translation>
    </message>
    <message>
        <source>Type it with its separators</source>
        <translation>Введите с разделителями</translation>
    </message>
    <message>
        <source>Type AM or PM</source>
        <translation>Введите AM или PM</translation>
    </message>
</context>
<context>
    <name>ZcPictureRead</name>
    <message>
        <source>&quot;%1&quot; is larger than %2 pixels on a side.</source>
        <translation>Сторона изображения «%1» больше %2 пикселей.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>«%1» не ответил в течение 5 секунд.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>«%1» не удаётся прочитать как изображение.</translation>
    </message>
    <message>
        <source>The path of &quot;%1&quot; is a loop of symbolic links.</source>
        <translation>Путь к «%1» образует петлю символических ссылок.</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>Не удаётся использовать изображение</translation>
    </message>
</context>
<context>
    <name>ZcNotificationQueue</name>
    <message numerus="yes">
        <source>%n more like this</source>
        <translation>
                <numerusform>Ещё %n такое же</numerusform>
                <numerusform>Ещё %n таких же</numerusform>
                <numerusform>Ещё %n таких же</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more like this:</source>
        <translation>
                <numerusform>Ещё %n такое же:</numerusform>
                <numerusform>Ещё %n таких же:</numerusform>
                <numerusform>Ещё %n таких же:</numerusform>
        </translation>
    </message>
</context>
</TS>
