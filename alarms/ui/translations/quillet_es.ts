<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Alarma única</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Alarma horaria</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Alarma diaria</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Alarma semanal</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Alarma mensual</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Alarma anual</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Alarma periódica</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
</context>
<context>
    <name>ZaTask</name>
    <message>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ejecutar</translation>
    </message>
</context>
<context>
    <name>ZcAlarmInstance</name>
    <message>
        <source>Event: %1</source>
        <translation>Evento: %1</translation>
    </message>
    <message>
        <source>Birthday: %1</source>
        <translation>Cumpleaños: %1</translation>
    </message>
</context>
<context>
    <name>ZcExecuteProgramTask</name>
    <message>
        <source>Open application or document</source>
        <translation>Abrir aplicación o documento</translation>
    </message>
</context>
<context>
    <name>ZcExecuteScriptTask</name>
    <message>
        <source>Script error</source>
        <translation>Error del script</translation>
    </message>
    <message>
        <source>Execute batch script</source>
        <translation>Ejecutar script</translation>
    </message>
</context>
<context>
    <name>ZcLockWorkstationTask</name>
    <message>
        <source>Locks the workstation&apos;s display</source>
        <translation>Bloquear la pantalla del equipo</translation>
    </message>
    <message>
        <source>Locking a workstation protects it from unauthorized use</source>
        <translation>Bloquear el equipo lo protege contra el uso no autorizado</translation>
    </message>
</context>
<context>
    <name>ZcLogOffSystemTask</name>
    <message>
        <source>Log off user</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Log off user from system</source>
        <translation>Cerrar la sesión del usuario</translation>
    </message>
</context>
<context>
    <name>ZcMessageBoxTask</name>
    <message>
        <source>Show message box</source>
        <translation>Mostrar cuadro de mensaje</translation>
    </message>
    <message>
        <source>Show message box with your description of alert</source>
        <translation>Mostrar un cuadro de mensaje con su descripción del aviso</translation>
    </message>
</context>
<context>
    <name>ZcMessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Snooze! (10 min)</source>
        <translation>¡Posponer! (10 min)</translation>
    </message>
    <message>
        <source>Snooze! (5 min)</source>
        <translation>¡Posponer! (5 min)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>ZcMessageEditDialog</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Popup color</source>
        <translation>Color de la ventana</translation>
    </message>
    <message>
        <source>Hide after mouse move</source>
        <translation>Ocultar al mover el ratón</translation>
    </message>
    <message>
        <source>Hide after mouse click</source>
        <translation>Ocultar tras un clic</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>¡Alarma!</translation>
    </message>
    <message>
        <source>Don&apos;t forget about...</source>
        <translation>No olvide...</translation>
    </message>
    <message>
        <source>Popup settings</source>
        <translation>Configuración de la notificación</translation>
    </message>
    <message>
        <source>Message settings</source>
        <translation>Configuración del mensaje</translation>
    </message>
</context>
<context>
    <name>ZcPlaySoundTask</name>
    <message>
        <source>Play a sound</source>
        <translation>Reproducir un sonido</translation>
    </message>
</context>
<context>
    <name>ZcPopupBoxTask</name>
    <message>
        <source>Show popup notification</source>
        <translation>Mostrar notificación emergente</translation>
    </message>
    <message>
        <source>Show popup notification message box with your description of alert</source>
        <translation>Mostrar una notificación emergente con su descripción del aviso</translation>
    </message>
</context>
<context>
    <name>ZcProgramEditDialog</name>
    <message>
        <source>Application (document) settings</source>
        <translation>Configuración de la aplicación (documento)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Execute options</source>
        <translation>Opciones de ejecución</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Window style</source>
        <translation>Estilo de ventana</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximizada</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimizada</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select File to Open</source>
        <translation>Seleccionar el archivo que abrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>ZcRestartSystemTask</name>
    <message>
        <source>Restart system</source>
        <translation>Reiniciar el sistema</translation>
    </message>
</context>
<context>
    <name>ZcScriptEditDialog</name>
    <message>
        <source>Script settings</source>
        <translation>Configuración del script</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Save script output</source>
        <translation>Guardar la salida del script</translation>
    </message>
    <message>
        <source>Wait for script finished</source>
        <translation>Esperar a que termine el script</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Probar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save Output to File</source>
        <translation>Guardar la salida en un archivo</translation>
    </message>
    <message>
        <source>Log Files (*.out *.log *.txt)</source>
        <translation>Archivos de registro (*.out *.log *.txt)</translation>
    </message>
</context>
<context>
    <name>ZcShutdownSystemTask</name>
    <message>
        <source>Shutdown system</source>
        <translation>Apagar el sistema</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Alarmas omitidas</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Se omitieron algunas alarmas. Seleccione las alarmas cuyas tareas desea realizar.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Fecha y hora omitidas</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Realizar</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Omitir todas</translation>
    </message>
</context>
<context>
    <name>ZcSoundEditDialog</name>
    <message>
        <source>Sound settings</source>
        <translation>Configuración del sonido</translation>
    </message>
    <message>
        <source>Play the system beep</source>
        <translation>Emitir el pitido del sistema</translation>
    </message>
    <message>
        <source>Play predefined sound</source>
        <translation>Reproducir un sonido predefinido</translation>
    </message>
    <message>
        <source>Play custom music or sound</source>
        <translation>Reproducir música o sonido propio</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Loop sound</source>
        <translation>Repetir el sonido</translation>
    </message>
    <message>
        <source>times</source>
        <translation>veces</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Seleccionar sonido</translation>
    </message>
    <message>
        <source>Sound Files (*.mp3 *.wma *.wav *.ogg)</source>
        <translation>Archivos de sonido (*.mp3 *.wma *.wav *.ogg)</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Sonido incorrecto</translation>
    </message>
    <message>
        <source>Please select sound to continue.</source>
        <translation>Seleccione un sonido para continuar.</translation>
    </message>
</context>
</TS>
