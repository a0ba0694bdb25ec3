<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZcNtpClient</name>
    <message>
        <source>NTP server is unreachable</source>
        <translation>NTP-сервер недоступен</translation>
    </message>
    <message>
        <source>Response is not aviable</source>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Response read error</source>
        <translation>Ошибка чтения ответа</translation>
    </message>
</context>
<context>
    <name>ZcNtpProcessingThread</name>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Соединение с NTP-сервером...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Соединено</translation>
    </message>
    <message>
        <source>Read server time...</source>
        <translation>Чтение времени сервера...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Обработка...</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>ZcTimeSyncRequest</name>
    <message>
        <source>Cannot tell who runs the time service on port %1.</source>
        <translation>Не удаётся определить, кто запустил службу времени на порту %1.</translation>
    </message>
    <message>
        <source>The time service on port %1 belongs to user %2 and is not trusted.</source>
        <translation>Служба времени на порту %1 принадлежит пользователю %2, ей нельзя доверять.</translation>
    </message>
</context>
</TS>
