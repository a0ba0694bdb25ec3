<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ZcAboutDialog</name>
    <message>
        <source>About Quillet...</source>
        <translation>Acerca de Quillet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Compilación:</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Compilación: </translation>
    </message>
</context>
<context>
    <name>ZcApplicationOptions</name>
    <message>
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>New version (build %1) available to download from %2.</source>
        <translation>Nueva versión (compilación %1) disponible en %2.</translation>
    </message>
</context>
<context>
    <name>ZcCustomizeColorsDialog</name>
    <message>
        <source>Solid background color</source>
        <translation>Color de fondo sólido</translation>
    </message>
    <message>
        <source>Gradient background start color</source>
        <translation>Color inicial del degradado</translation>
    </message>
    <message>
        <source>Gradient background end color</source>
        <translation>Color final del degradado</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Color del marco</translation>
    </message>
    <message>
        <source>Time primary color</source>
        <translation>Color principal de la hora</translation>
    </message>
    <message>
        <source>Time secondary color</source>
        <translation>Color secundario de la hora</translation>
    </message>
    <message>
        <source>Timezone name color</source>
        <translation>Color del nombre de la zona</translation>
    </message>
    <message>
        <source>Timezone time color</source>
        <translation>Color de la hora de la zona</translation>
    </message>
    <message>
        <source>Timezones splitter color</source>
        <translation>Color del separador de zonas</translation>
    </message>
    <message>
        <source>Addon primary color</source>
        <translation>Color principal del complemento</translation>
    </message>
    <message>
        <source>Addon secondary color</source>
        <translation>Color secundario del complemento</translation>
    </message>
    <message>
        <source>Addon special color</source>
        <translation>Color especial del complemento</translation>
    </message>
    <message>
        <source>Customize colors</source>
        <translation>Personalizar colores</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primer plano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ZcMainWindow</name>
    <message>
        <source>Can&apos;t play tic-tac</source>
        <translation>No se puede reproducir el tic-tac</translation>
    </message>
    <message>
        <source>The tic-tac cannot be heard: the sound output failed.</source>
        <translation>El tic-tac no se oye: la salida de sonido ha fallado.</translation>
    </message>
    <message>
        <source>The taskbar clock could not be started. Alarms, notes and to-dos work without it.</source>
        <translation>No se puede iniciar el reloj de la barra de tareas. Las alarmas, notas y tareas funcionan sin él.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Online help...</source>
        <translation>Ayuda en línea...</translation>
    </message>
    <message>
        <source>Open help online</source>
        <translation>Abrir la ayuda en línea</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Application settings...</source>
        <translation>Configuración de la aplicación...</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>Alt+7</source>
        <translation>Alt+7</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Clock synchronization</source>
        <translation>Sincronización del reloj</translation>
    </message>
    <message>
        <source>Alt+8</source>
        <translation>Alt+8</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Protector de pantalla</translation>
    </message>
    <message>
        <source>Alt+9</source>
        <translation>Alt+9</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Guardar configuración</translation>
    </message>
    <message>
        <source>Add timezone...</source>
        <translation>Añadir zona horaria...</translation>
    </message>
    <message>
        <source>Remove timezone</source>
        <translation>Quitar zona horaria</translation>
    </message>
    <message>
        <source>Timezone settings...</source>
        <translation>Configuración de la zona horaria...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Activate selected add-on</source>
        <translation>Activar el complemento seleccionado</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Deactivate selected add-on</source>
        <translation>Desactivar el complemento seleccionado</translation>
    </message>
    <message>
        <source>Add-on settings...</source>
        <translation>Configuración del complemento...</translation>
    </message>
    <message>
        <source>Add-on settings</source>
        <translation>Configuración del complemento</translation>
    </message>
    <message>
        <source>Clock settings...</source>
        <translation>Configuración del reloj...</translation>
    </message>
    <message>
        <source>Clock settings</source>
        <translation>Configuración del reloj</translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Timezones</source>
        <translation>Zonas horarias</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Complementos</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostrar los segundos</translation>
    </message>
    <message>
        <source>Use 12 hour time format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Mostrar la fecha</translation>
    </message>
    <message>
        <source>Show day of week</source>
        <translation>Mostrar el día de la semana</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Separador parpadeante</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Sombra</translation>
    </message>
    <message>
        <source>Show reflection</source>
        <translation>Mostrar el reflejo</translation>
    </message>
    <message>
        <source>Underwater effect</source>
        <translation>Efecto submarino</translation>
    </message>
    <message>
        <source>Play tic-tac</source>
        <translation>Reproducir tic-tac</translation>
    </message>
    <message>
        <source>Play cuckoo every hour</source>
        <translation>Cucú cada hora</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Mostrar el cero inicial</translation>
    </message>
    <message>
        <source>Show system up time</source>
        <translation>Mostrar el tiempo de actividad</translation>
    </message>
    <message>
        <source>Show splitters</source>
        <translation>Mostrar los separadores</translation>
    </message>
    <message>
        <source>Launch on startup</source>
        <translation>Iniciar al arrancar</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Todo manager</source>
        <translation>Gestor de tareas</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predeterminado</translation>
    </message>
    <message>
        <source>Compact date</source>
        <translation>Fecha compacta</translation>
    </message>
    <message>
        <source>Digital date</source>
        <translation>Fecha numérica</translation>
    </message>
    <message>
        <source>Digital compact date</source>
        <translation>Fecha numérica compacta</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Animation effect</source>
        <translation>Efecto de animación</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Deslizar arriba</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Deslizar abajo</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Intersección</translation>
    </message>
    <message>
        <source>Bounce up</source>
        <translation>Rebote arriba</translation>
    </message>
    <message>
        <source>Bounce down</source>
        <translation>Rebote abajo</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Retroceso arriba</translation>
    </message>
    <message>
        <source>Back down</source>
        <translation>Retroceso abajo</translation>
    </message>
    <message>
        <source>Elastic up</source>
        <translation>Elástico arriba</translation>
    </message>
    <message>
        <source>Elastic down</source>
        <translation>Elástico abajo</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>You can customize any color of the selected skin to make it look more reliable on your desktop.</source>
        <translation>Puede personalizar cualquier color del tema elegido para que encaje mejor en su escritorio.</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personalizar...</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Configuración general</translation>
    </message>
    <message>
        <source>Launch Quillet on startup</source>
        <translation>Iniciar Quillet al arrancar</translation>
    </message>
    <message>
        <source>Check for program updates daily</source>
        <translation>Buscar actualizaciones a diario</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Calendar width</source>
        <translation>Ancho del calendario</translation>
    </message>
    <message>
        <source>Invert calendar font color</source>
        <translation>Invertir el color del texto del calendario</translation>
    </message>
    <message>
        <source>Show top addon</source>
        <translation>Complemento superior</translation>
    </message>
    <message>
        <source>Show middle addon</source>
        <translation>Complemento central</translation>
    </message>
    <message>
        <source>Show bottom addon</source>
        <translation>Complemento inferior</translation>
    </message>
    <message>
        <source>Primary NTP server</source>
        <translation>Servidor NTP principal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Adjust computer's time every</source>
        <translation>Ajustar la hora del equipo cada</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizar</translation>
    </message>
    <message>
        <source>NTP server time</source>
        <translation>Hora del servidor NTP</translation>
    </message>
    <message>
        <source>Time retrieve status:</source>
        <translation>Estado de la consulta:</translation>
    </message>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Conectando con el servidor NTP...</translation>
    </message>
    <message>
        <source>Enable Quillet screensaver</source>
        <translation>Activar el protector de pantalla de Quillet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Degradado</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Color 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Color 2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Imagen personalizada</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimiento</translation>
    </message>
    <message>
        <source>Static (center on screen)</source>
        <translation>Estático (centro de la pantalla)</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rebote</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Random position show &amp;&amp; hide</source>
        <translation>Posición aleatoria, mostrar &amp;&amp; ocultar</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tareas</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 minute elapsed</source>
        <translation>Ha pasado 1 minuto</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 minute. It's time.</source>
        <translation>Pidió un aviso dentro de 1 minuto. Es la hora.</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>5 minutes elapsed</source>
        <translation>Han pasado 5 minutos</translation>
    </message>
    <message>
        <source>You have asked to remind after 5 minutes. It's time.</source>
        <translation>Pidió un aviso dentro de 5 minutos. Es la hora.</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutos</translation>
    </message>
    <message>
        <source>10 minutes elapsed</source>
        <translation>Han pasado 10 minutos</translation>
    </message>
    <message>
        <source>You have asked to remind after 10 minutes. It's time.</source>
        <translation>Pidió un aviso dentro de 10 minutos. Es la hora.</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutos</translation>
    </message>
    <message>
        <source>15 minutes elapsed</source>
        <translation>Han pasado 15 minutos</translation>
    </message>
    <message>
        <source>You have asked to remind after 15 minutes. It's time.</source>
        <translation>Pidió un aviso dentro de 15 minutos. Es la hora.</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutos</translation>
    </message>
    <message>
        <source>30 minutes elapsed</source>
        <translation>Han pasado 30 minutos</translation>
    </message>
    <message>
        <source>You have asked to remind after 30 minutes. It's time.</source>
        <translation>Pidió un aviso dentro de 30 minutos. Es la hora.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>1 hour elapsed</source>
        <translation>Ha pasado 1 hora</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 hour. It's time.</source>
        <translation>Pidió un aviso dentro de 1 hora. Es la hora.</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Recordarme en</translation>
    </message>
    <message>
        <source>Quick options</source>
        <translation>Opciones rápidas</translation>
    </message>
</context>
<context>
    <name>ZcNtpServerSettingsDialog</name>
    <message>
        <source>Server</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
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
        <source>Add NTP server</source>
        <translation>Añadir servidor NTP</translation>
    </message>
    <message>
        <source>NTP server settings: </source>
        <translation>Ajustes del servidor NTP: </translation>
    </message>
    <message>
        <source>Wrong server</source>
        <translation>Servidor incorrecto</translation>
    </message>
    <message>
        <source>Please enter the server's name or address.</source>
        <translation>Introduzca el nombre o la dirección del servidor.</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Puerto incorrecto</translation>
    </message>
    <message>
        <source>Please enter a port from %1 to %2.</source>
        <translation>Introduzca un puerto de %1 a %2.</translation>
    </message>
</context>
<context>
    <name>ZcSyncPage</name>
    <message>
        <source>Can't synchronize</source>
        <translation>Sin sincronización</translation>
    </message>
    <message>
        <source>Can't perform synchronization with NTP server</source>
        <translation>No se puede sincronizar con el servidor NTP</translation>
    </message>
    <message>
        <source>Can't delete</source>
        <translation>No se puede eliminar</translation>
    </message>
    <message>
        <source>Can't delete last NTP server record</source>
        <translation>No se puede eliminar el último servidor NTP</translation>
    </message>
    <message>
        <source>Can&apos;t add</source>
        <translation>No se puede añadir</translation>
    </message>
    <message>
        <source>The list holds at most %1 NTP servers. Remove one to add another.</source>
        <translation>La lista admite como máximo %1 servidores NTP. Elimine uno para añadir otro.</translation>
    </message>
</context>
<context>
    <name>ZcTimezoneSettingsDialog</name>
    <message>
        <source>Add timezone</source>
        <translation>Añadir zona horaria</translation>
    </message>
    <message>
        <source>Timezone settings: "%1"</source>
        <translation>Zona horaria: "%1"</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <source>Wrong timezone name</source>
        <translation>Nombre de zona incorrecto</translation>
    </message>
    <message>
        <source>You specify wrong name for timezone. Select another one.</source>
        <translation>El nombre de la zona horaria no es válido. Elija otro.</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesTreeModel</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zona horaria</translation>
    </message>
</context>
<context>
    <name>ZcScreensaverPage</name>
    <message>
        <source>Select Image for Background</source>
        <translation>Seleccione imagen de fondo</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 8192 pixels on a side.</source>
        <translation>«%1» supera los 8192 píxeles por lado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>«%1» no se puede leer como imagen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>«%1» no respondió en 5 segundos.</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1 (no disponible)</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>No se puede usar esta imagen</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesPage</name>
    <message>
        <source>Can&apos;t add</source>
        <translation>No se puede añadir</translation>
    </message>
    <message>
        <source>The clock shows at most %1 time zones. Remove one to add another.</source>
        <translation>El reloj muestra como máximo %1 zonas horarias. Elimine una para añadir otra.</translation>
    </message>
</context>
</TS>
