<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ZcNtpClient</name>
    <message>
        <source>NTP server is unreachable</source>
        <translation>Servidor NTP inaccesible</translation>
    </message>
    <message>
        <source>Response is not aviable</source>
        <translation>Sin respuesta</translation>
    </message>
    <message>
        <source>Response read error</source>
        <translation>Error al leer la respuesta</translation>
    </message>
</context>
<context>
    <name>ZcNtpProcessingThread</name>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Conectando al servidor NTP...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Conectado</translation>
    </message>
    <message>
        <source>Read server time...</source>
        <translation>Leyendo la hora del servidor...</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Procesando...</translation>
    </message>
    <message>
        <source>Complete</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>ZcTimeSyncRequest</name>
    <message>
        <source>Cannot tell who runs the time service on port %1.</source>
        <translation>No se puede saber quién ejecuta el servicio de hora en el puerto %1.</translation>
    </message>
    <message>
        <source>The time service on port %1 belongs to user %2 and is not trusted.</source>
        <translation>El servicio de hora del puerto %1 pertenece al usuario %2 y no es de confianza.</translation>
    </message>
    <message>
        <source>The NTP server&apos;s name or port is not valid.</source>
        <translation>El nombre o el puerto del servidor NTP no es válido.</translation>
    </message>
    <message>
        <source>Cannot connect to the time service on port %1.</source>
        <translation>No se puede conectar con el servicio de hora en el puerto %1.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not accept the connection in time.</source>
        <translation>El servicio de hora del puerto %1 no aceptó la conexión a tiempo.</translation>
    </message>
    <message>
        <source>The time service on port %1 closed the connection without an answer.</source>
        <translation>El servicio de hora del puerto %1 cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>The time service on port %1 gave an unexpected answer.</source>
        <translation>El servicio de hora del puerto %1 dio una respuesta inesperada.</translation>
    </message>
    <message>
        <source>The time service on port %1 did not answer in time.</source>
        <translation>El servicio de hora del puerto %1 no respondió a tiempo.</translation>
    </message>
</context>
</TS>
