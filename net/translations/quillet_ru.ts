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
    <message>
        <source>The NTP server&apos;s name or port is not valid.</source>
        <translation>Имя или порт NTP-сервера недопустимы.</translation>
    </message>
    <message>
        <source>Cannot connect to the time service on port %1.</source>
        <translation>Не удаётся подключиться к службе времени на порту %1.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not accept the connection in time.</source>
        <translation>Служба времени на порту %1 не приняла подключение вовремя.</translation>
    </message>
    <message>
        <source>The time service on port %1 closed the connection without an answer.</source>
        <translation>Служба времени на порту %1 закрыла соединение, не дав ответа.</translation>
    </message>
    <message>
        <source>The time service on port %1 gave an unexpected answer.</source>
        <translation>Служба времени на порту %1 дала неожиданный ответ.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not answer in time.</source>
        <translation>Служба времени на порту %1 не ответила вовремя.</translation>
    </message>
</context>
</TS>
