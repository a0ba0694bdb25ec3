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
        <source>The file "%1" of the user "%2" lies beside the database and could not be moved aside. Alarms, notes and to-dos will not be saved.</source>
        <translation>Файл «%1» пользователя «%2» лежит рядом с базой данных, и его не удалось убрать. Будильники, заметки и задачи не будут сохранены.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>База данных была повреждена. Она сохранена как «%1», создана новая.</translation>
    </message>
    <message>
        <source>The database could not be read. It was kept as "%1" and a new one was started.</source>
        <translation>Не удалось прочитать базу данных. Она сохранена как «%1», создана новая.</translation>
    </message>
    <message>
        <source>The settings could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>Не удалось прочитать настройки. Они сохранены как «%1»; используются значения по умолчанию.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read from "%1"; the defaults are used.</source>
        <translation>Не удалось прочитать настройки языка, входа в систему и заставки из «%1»; используются значения по умолчанию.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>Не удалось прочитать настройки языка, входа в систему и заставки. Они сохранены как «%1»; используются значения по умолчанию.</translation>
    </message>
    <message>
        <source>The sticky notes could not be read. They were kept as "%1".</source>
        <translation>Не удалось прочитать заметки на рабочем столе. Они сохранены как «%1».</translation>
    </message>
    <message>
        <source>The brush of the skin "%1" is too large; the skin is drawn without it.</source>
        <translation>Кисть скина «%1» слишком велика; скин рисуется без неё.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to another user. The taskbar clock and messages between windows will not work.</source>
        <translation>Папка «%1» принадлежит другому пользователю. Часы на панели задач и сообщения между окнами работать не будут.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to the user "%2". %3 does not read or store its data there and ends. Start %3 as that user, or have the folder given back to you (chown) or moved away.</source>
        <translation>Папка «%1» принадлежит пользователю «%2». %3 не читает и не хранит там свои данные и завершает работу. Запустите %3 от имени этого пользователя или попросите вернуть папку вам (chown) или переместить её.</translation>
    </message>
    <message>
        <source>Other users may change the folder "%1". %2 does not read or store its data there and ends. Have it made writable by its owner alone (chmod go-w), or keep the data elsewhere.</source>
        <translation>Другие пользователи могут изменять папку «%1». %2 не читает и не хранит там свои данные и завершает работу. Пусть её владелец запретит запись другим (chmod go-w), или храните данные в другом месте.</translation>
    </message>
    <message>
        <source>The folder "%1" could not be made, written or made private. The taskbar clock and messages between windows will not work.</source>
        <translation>Папку «%1» не удалось создать, записать или сделать закрытой. Часы на панели задач и сообщения между окнами работать не будут.</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 уже запущен.</translation>
    </message>
    <message>
        <source>%1 is already running on the display %2.</source>
        <translation>%1 уже запущен на экране %2.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found or could not be read; the skin "Default" is used.</source>
        <translation>Скин «%1» не найден или не читается; используется скин «Default».</translation>
    </message>
    <message>
        <source>The settings held more than %1 time zones; the first %1 were kept.</source>
        <translation>В настройках было больше %1 часовых поясов; сохранены первые %1.</translation>
    </message>
    <message>
        <source>The settings held more than %1 NTP servers; the first %1 were kept.</source>
        <translation>В настройках было больше %1 NTP-серверов; сохранены первые %1.</translation>
    </message>
</context>
</TS>
