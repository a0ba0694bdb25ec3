<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZcTimeZone</name>
    <message>
        <source>Invalid timezone</source>
        <translation>Неверный часовой пояс</translation>
    </message>
</context>
<context>
    <name>ZcXmlSerializer</name>
    <message>
        <source>the document could not be encrypted</source>
        <translation>документ не удалось зашифровать</translation>
    </message>
    <message>
        <source>the document would be larger than the %1 MiB that can be read back</source>
        <translation>документ был бы больше %1 МиБ, которые можно прочитать снова</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>the database refused the change</source>
        <translation>база данных отклонила изменение</translation>
    </message>
</context>
</TS>
