<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Database</name>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Can't open the database. Alarms, notes and to-dos will not be saved.</source>
        <translation>Не удаётся открыть базу данных. Будильники, заметки и задачи не будут сохранены.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>База данных была повреждена. Она сохранена как «%1», создана новая.</translation>
    </message>
</context>
</TS>
