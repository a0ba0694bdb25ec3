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
    <name>ZcAlarmManager</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>The alarm "%1" could not be read. It was left as it is and will not ring.</source>
        <translation>No se pudo leer la alarma «%1». Se deja como está y no sonará.</translation>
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
    <message>
        <source>Can&apos;t open application or document</source>
        <translation>No se puede abrir la aplicación o el documento</translation>
    </message>
    <message>
        <source>The alarm&apos;s program or document %1 cannot be opened.</source>
        <translation>No se puede abrir el programa o documento %1 de la alarma.</translation>
    </message>
    <message>
        <source>Its start did not finish within %1 seconds.</source>
        <translation>Su inicio no terminó en %1 segundos.</translation>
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
    <message>
        <source>Can&apos;t save script output</source>
        <translation>No se puede guardar la salida del script</translation>
    </message>
    <message>
        <source>The script&apos;s output file %1 cannot be written.</source>
        <translation>No se puede escribir el archivo de salida del script %1.</translation>
    </message>
    <message>
        <source>The script could not be written in the folder %1.</source>
        <translation>No se pudo escribir el script en la carpeta %1.</translation>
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
    <name>ZcPhononSoundPlayer</name>
    <message>
        <source>Its copy to play could not be written in %1: that folder is full or cannot be written.</source>
        <translation>No se pudo escribir su copia para reproducir en %1: la carpeta está llena o no se puede escribir.</translation>
    </message>
    <message>
        <source>Its copy to play could not be made: too many files are open.</source>
        <translation>No se pudo crear su copia para reproducir: hay demasiados archivos abiertos.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier read yet.</source>
        <translation>El sistema de archivos de %1 aún no ha respondido a una lectura anterior.</translation>
    </message>
    <message>
        <source>Too many reads of files wait on its file system.</source>
        <translation>Demasiadas lecturas de archivos esperan a su sistema de archivos.</translation>
    </message>
    <message>
        <source>Sound copies already take %1 MB, the most kept at once.</source>
        <translation>Las copias de sonidos ya ocupan %1 MB, lo máximo que se guarda a la vez.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Su archivo no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>It did not start within %1 seconds: it may not be a sound, or no sound output is there.</source>
        <translation>No empezó en %1 segundos: quizá no sea un sonido, o no hay salida de sonido.</translation>
    </message>
    <message>
        <source>There is no sound back-end.</source>
        <translation>No hay motor de sonido.</translation>
    </message>
    <message>
        <source>It is missing or is not a regular file.</source>
        <translation>Falta o no es un archivo normal.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Su ruta es un bucle de enlaces simbólicos.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Es mayor de %1 MB.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>No se pudo leer.</translation>
    </message>
    <message>
        <source>It is not a sound that can be played.</source>
        <translation>No es un sonido que se pueda reproducir.</translation>
    </message>
</context>
<context>
    <name>ZcPlaySoundTask</name>
    <message>
        <source>Play a sound</source>
        <translation>Reproducir un sonido</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>No se puede reproducir el sonido</translation>
    </message>
    <message>
        <source>The alarm&apos;s sound %1 cannot be played.</source>
        <translation>El sonido %1 de la alarma no se puede reproducir.</translation>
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
    <message>
        <source>Wrong output file</source>
        <translation>Archivo de salida incorrecto</translation>
    </message>
    <message>
        <source>Please select the file for the script&apos;s output to continue.</source>
        <translation>Seleccione el archivo para la salida del script para continuar.</translation>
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
    <message>
        <source>Can&apos;t play sound</source>
        <translation>No se puede reproducir el sonido</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <translation>%1 no se puede reproducir.</translation>
    </message>
</context>
    <context>
        <name>ZcAlarmSettingsDialog</name>
        <message>
            <source>General</source>
            <translation>General</translation>
        </message>
        <message>
            <source>Tasks</source>
            <translation>Tareas</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opciones</translation>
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
            <source>Event settings:</source>
            <translation>Configuración del evento:</translation>
        </message>
        <message>
            <source>Add event</source>
            <translation>Añadir evento</translation>
        </message>
        <message>
            <source>Reminder settings</source>
            <translation>Configuración del recordatorio</translation>
        </message>
        <message>
            <source>Add reminder</source>
            <translation>Añadir recordatorio</translation>
        </message>
        <message>
            <source>Birthday settings:</source>
            <translation>Configuración del cumpleaños:</translation>
        </message>
        <message>
            <source>Add birthday</source>
            <translation>Añadir cumpleaños</translation>
        </message>
        <message>
            <source>Alarm settings:</source>
            <translation>Configuración de la alarma:</translation>
        </message>
        <message>
            <source>Add alarm</source>
            <translation>Añadir alarma</translation>
        </message>
        <message>
            <source>Wrong alarm name</source>
            <translation>Nombre de alarma incorrecto</translation>
        </message>
        <message>
            <source>You specify wrong name for alarm. Select another one.</source>
            <translation>El nombre de la alarma no es válido. Elija otro.</translation>
        </message>
        <message>
            <source>No description</source>
            <translation>Sin descripción</translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) elapsed</source>
            <translation>
                <numerusform>%n minuto transcurrido</numerusform>
                <numerusform>%n minutos transcurridos</numerusform>
            </translation>
        </message>
        <message>
            <source>Birthday: %1</source>
            <translation>Cumpleaños: %1</translation>
        </message>
        <message>
            <source>Task restriction</source>
            <translation>Restricción de tareas</translation>
        </message>
        <message>
            <source>Multiple tasks of this type are not allowed!</source>
            <translation>¡No se permiten varias tareas de este tipo!</translation>
        </message>
        <message>
            <source>Alarm too large</source>
            <translation>Alarma demasiado grande</translation>
        </message>
        <message>
            <source>The alarm holds more than can be stored: remove tasks, or shorten their texts or pictures.</source>
            <translation>La alarma contiene más de lo que se puede guardar: elimine tareas o acorte sus textos o imágenes.</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmTreeModel</name>
        <message>
            <source>Active</source>
            <translation>Activa</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Next alarm</source>
            <translation>Próxima alarma</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nunca</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmsWidget</name>
        <message>
            <source>Add alarm...</source>
            <translation>Añadir alarma...</translation>
        </message>
        <message>
            <source>Add new alarm</source>
            <translation>Añadir una alarma nueva</translation>
        </message>
        <message>
            <source>Remove alarm</source>
            <translation>Eliminar alarma</translation>
        </message>
        <message>
            <source>Remove selected alarm</source>
            <translation>Eliminar la alarma seleccionada</translation>
        </message>
        <message>
            <source>Alarm settings...</source>
            <translation>Configuración de la alarma...</translation>
        </message>
        <message>
            <source>Show alarm settings</source>
            <translation>Mostrar la configuración de la alarma</translation>
        </message>
        <message>
            <source>Add event...</source>
            <translation>Añadir evento...</translation>
        </message>
        <message>
            <source>Add new event</source>
            <translation>Añadir un evento nuevo</translation>
        </message>
        <message>
            <source>Remove event</source>
            <translation>Eliminar evento</translation>
        </message>
        <message>
            <source>Remove selected event</source>
            <translation>Eliminar el evento seleccionado</translation>
        </message>
        <message>
            <source>Event settings...</source>
            <translation>Configuración del evento...</translation>
        </message>
        <message>
            <source>Show event settings</source>
            <translation>Mostrar la configuración del evento</translation>
        </message>
        <message>
            <source>Add reminder...</source>
            <translation>Añadir recordatorio...</translation>
        </message>
        <message>
            <source>Add new reminder</source>
            <translation>Añadir un recordatorio nuevo</translation>
        </message>
        <message>
            <source>Remove reminder</source>
            <translation>Eliminar recordatorio</translation>
        </message>
        <message>
            <source>Remove selected reminder</source>
            <translation>Eliminar el recordatorio seleccionado</translation>
        </message>
        <message>
            <source>Reminder settings...</source>
            <translation>Configuración del recordatorio...</translation>
        </message>
        <message>
            <source>Show reminder settings</source>
            <translation>Mostrar la configuración del recordatorio</translation>
        </message>
        <message>
            <source>Add birthday...</source>
            <translation>Añadir cumpleaños...</translation>
        </message>
        <message>
            <source>Add new birthday</source>
            <translation>Añadir un cumpleaños nuevo</translation>
        </message>
        <message>
            <source>Remove birthday</source>
            <translation>Eliminar cumpleaños</translation>
        </message>
        <message>
            <source>Remove selected birthday</source>
            <translation>Eliminar el cumpleaños seleccionado</translation>
        </message>
        <message>
            <source>Birthday settings...</source>
            <translation>Configuración del cumpleaños...</translation>
        </message>
        <message>
            <source>Show birthday settings</source>
            <translation>Mostrar la configuración del cumpleaños</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>Alarmas</translation>
        </message>
        <message>
            <source>Events</source>
            <translation>Eventos</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Recordatorios</translation>
        </message>
        <message>
            <source>Birthdays</source>
            <translation>Cumpleaños</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Configuración</translation>
        </message>
        <message>
            <source>Disable alarms</source>
            <translation>Desactivar las alarmas</translation>
        </message>
        <message>
            <source>Show skipped alarms</source>
            <translation>Mostrar las alarmas omitidas</translation>
        </message>
        <message>
            <source>Remind me</source>
            <translation>Recordarme</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> min.</translation>
        </message>
        <message>
            <source>before</source>
            <translation>antes</translation>
        </message>
        <message>
            <source>Remind me two weeks before</source>
            <translation>Recordarme dos semanas antes</translation>
        </message>
        <message>
            <source>Remind me two days before</source>
            <translation>Recordarme dos días antes</translation>
        </message>
    </context>
    <context>
        <name>ZcBirthdayTreeModel</name>
        <message>
            <source>Avatar</source>
            <translation>Avatar</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Birthday</source>
            <translation>Cumpleaños</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>Correo</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
    </context>
    <context>
        <name>ZcEventTreeModel</name>
        <message>
            <source>Date</source>
            <translation>Fecha</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Hora</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>Evento</translation>
        </message>
    </context>
    <context>
        <name>ZcReminderTreeModel</name>
        <message>
            <source>Remind in</source>
            <translation>Recordar en</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descripción</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> min.</translation>
        </message>
    </context>
<context>
    <name>TaskFileProblem</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>No es un archivo normal.</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not followed.</source>
        <translation>Es un enlace simbólico, que no se sigue.</translation>
    </message>
    <message>
        <source>It belongs to another user, in a folder that others can write to.</source>
        <translation>Pertenece a otro usuario, en una carpeta en la que otros pueden escribir.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Su archivo no respondió en %1 segundos.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier look yet.</source>
        <translation>El sistema de archivos de %1 aún no ha respondido a un acceso anterior.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Su ruta es un bucle de enlaces simbólicos.</translation>
    </message>
    <message>
        <source>Too many looks at files wait on its file system.</source>
        <translation>Demasiados accesos a archivos esperan a su sistema de archivos.</translation>
    </message>
    <message>
        <source>It could not be opened: %1</source>
        <translation>No se pudo abrir: %1</translation>
    </message>
</context>
</TS>
