<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZcAboutDialog</name>
    <message>
        <source>About Quillet...</source>
        <translation>Über Quillet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Build:</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
</context>
<context>
    <name>ZcApplicationOptions</name>
    <message>
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>New version (build %1) available to download from %2.</source>
        <translation>Neue Version (Build %1) verfügbar auf %2.</translation>
    </message>
</context>
<context>
    <name>ZcCustomizeColorsDialog</name>
    <message>
        <source>Solid background color</source>
        <translation>Einfarbiger Hintergrund</translation>
    </message>
    <message>
        <source>Gradient background start color</source>
        <translation>Startfarbe des Hintergrundverlaufs</translation>
    </message>
    <message>
        <source>Gradient background end color</source>
        <translation>Endfarbe des Hintergrundverlaufs</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Time primary color</source>
        <translation>Hauptfarbe der Uhrzeit</translation>
    </message>
    <message>
        <source>Time secondary color</source>
        <translation>Zweitfarbe der Uhrzeit</translation>
    </message>
    <message>
        <source>Timezone name color</source>
        <translation>Farbe des Zeitzonennamens</translation>
    </message>
    <message>
        <source>Timezone time color</source>
        <translation>Farbe der Zeitzonenuhrzeit</translation>
    </message>
    <message>
        <source>Timezones splitter color</source>
        <translation>Farbe der Zeitzonentrennlinie</translation>
    </message>
    <message>
        <source>Addon primary color</source>
        <translation>Hauptfarbe des Add-ons</translation>
    </message>
    <message>
        <source>Addon secondary color</source>
        <translation>Zweitfarbe des Add-ons</translation>
    </message>
    <message>
        <source>Addon special color</source>
        <translation>Sonderfarbe des Add-ons</translation>
    </message>
    <message>
        <source>Customize colors</source>
        <translation>Farben anpassen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Vordergrund</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ZcMainWindow</name>
    <message>
        <source>Can&apos;t play tic-tac</source>
        <translation>Ticken nicht abspielbar</translation>
    </message>
    <message>
        <source>The tic-tac cannot be heard: the sound output failed.</source>
        <translation>Das Ticken ist nicht zu hören: Die Tonausgabe ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The taskbar clock could not be started. Alarms, notes and to-dos work without it.</source>
        <translation>Die Taskleistenuhr konnte nicht gestartet werden. Alarme, Notizen und Aufgaben funktionieren auch ohne sie.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Über...</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Online help...</source>
        <translation>Online-Hilfe...</translation>
    </message>
    <message>
        <source>Open help online</source>
        <translation>Hilfe online öffnen</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Application settings...</source>
        <translation>Programmeinstellungen...</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Alt+7</source>
        <translation>Alt+7</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Clock synchronization</source>
        <translation>Uhrsynchronisierung</translation>
    </message>
    <message>
        <source>Alt+8</source>
        <translation>Alt+8</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Bildschirmschoner</translation>
    </message>
    <message>
        <source>Alt+9</source>
        <translation>Alt+9</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Add timezone...</source>
        <translation>Zeitzone hinzufügen...</translation>
    </message>
    <message>
        <source>Remove timezone</source>
        <translation>Zeitzone entfernen</translation>
    </message>
    <message>
        <source>Timezone settings...</source>
        <translation>Zeitzoneneinstellungen...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Activate selected add-on</source>
        <translation>Ausgewähltes Add-on aktivieren</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Deactivate selected add-on</source>
        <translation>Ausgewähltes Add-on deaktivieren</translation>
    </message>
    <message>
        <source>Add-on settings...</source>
        <translation>Add-on-Einstellungen...</translation>
    </message>
    <message>
        <source>Add-on settings</source>
        <translation>Add-on-Einstellungen</translation>
    </message>
    <message>
        <source>Clock settings...</source>
        <translation>Uhreinstellungen...</translation>
    </message>
    <message>
        <source>Clock settings</source>
        <translation>Uhreinstellungen</translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Timezones</source>
        <translation>Zeitzonen</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Add-ons</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Sekunden anzeigen</translation>
    </message>
    <message>
        <source>Use 12 hour time format</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Datum anzeigen</translation>
    </message>
    <message>
        <source>Show day of week</source>
        <translation>Wochentag anzeigen</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Blinkendes Trennzeichen</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Schlagschatten</translation>
    </message>
    <message>
        <source>Show reflection</source>
        <translation>Spiegelung anzeigen</translation>
    </message>
    <message>
        <source>Underwater effect</source>
        <translation>Unterwassereffekt</translation>
    </message>
    <message>
        <source>Play tic-tac</source>
        <translation>Ticken abspielen</translation>
    </message>
    <message>
        <source>Play cuckoo every hour</source>
        <translation>Kuckuck zu jeder Stunde</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Führende Null anzeigen</translation>
    </message>
    <message>
        <source>Show system up time</source>
        <translation>Systemlaufzeit anzeigen</translation>
    </message>
    <message>
        <source>Show splitters</source>
        <translation>Trennlinien anzeigen</translation>
    </message>
    <message>
        <source>Launch on startup</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Todo manager</source>
        <translation>Aufgabenverwaltung</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Standardformat</translation>
    </message>
    <message>
        <source>Compact date</source>
        <translation>Kompaktes Datum</translation>
    </message>
    <message>
        <source>Digital date</source>
        <translation>Numerisches Datum</translation>
    </message>
    <message>
        <source>Digital compact date</source>
        <translation>Kompaktes numerisches Datum</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Animation effect</source>
        <translation>Animationseffekt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Nach oben schieben</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Nach unten schieben</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Überschneiden</translation>
    </message>
    <message>
        <source>Bounce up</source>
        <translation>Abprallen nach oben</translation>
    </message>
    <message>
        <source>Bounce down</source>
        <translation>Abprallen nach unten</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Zurück nach oben</translation>
    </message>
    <message>
        <source>Back down</source>
        <translation>Zurück nach unten</translation>
    </message>
    <message>
        <source>Elastic up</source>
        <translation>Elastisch nach oben</translation>
    </message>
    <message>
        <source>Elastic down</source>
        <translation>Elastisch nach unten</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>You can customize any color of the selected skin to make it look more reliable on your desktop.</source>
        <translation>Sie können jede Farbe der gewählten Skin anpassen, damit sie besser zu Ihrem Desktop passt.</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Anpassen...</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Launch Quillet on startup</source>
        <translation>Quillet beim Anmelden starten</translation>
    </message>
    <message>
        <source>Check for program updates daily</source>
        <translation>Täglich nach Updates suchen</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Calendar width</source>
        <translation>Kalenderbreite</translation>
    </message>
    <message>
        <source>Invert calendar font color</source>
        <translation>Schriftfarbe des Kalenders umkehren</translation>
    </message>
    <message>
        <source>Show top addon</source>
        <translation>Oberes Add-on zeigen</translation>
    </message>
    <message>
        <source>Show middle addon</source>
        <translation>Mittleres Add-on zeigen</translation>
    </message>
    <message>
        <source>Show bottom addon</source>
        <translation>Unteres Add-on zeigen</translation>
    </message>
    <message>
        <source>Primary NTP server</source>
        <translation>Primärer NTP-Server</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Adjust computer's time every</source>
        <translation>Uhrzeit des Computers stellen alle</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ortszeit</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchronisieren</translation>
    </message>
    <message>
        <source>NTP server time</source>
        <translation>Zeit des NTP-Servers</translation>
    </message>
    <message>
        <source>Time retrieve status:</source>
        <translation>Status des Zeitabrufs:</translation>
    </message>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Verbindung zum NTP-Server...</translation>
    </message>
    <message>
        <source>Enable Quillet screensaver</source>
        <translation>Quillet-Bildschirmschoner aktivieren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Einfarbig</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Eigenes Bild</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Bewegung</translation>
    </message>
    <message>
        <source>Static (center on screen)</source>
        <translation>Statisch (Bildschirmmitte)</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Abprallen</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Random position show &amp;&amp; hide</source>
        <translation>Zufällige Position, ein- &amp;&amp; ausblenden</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Uhr</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Skins</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>1 minute elapsed</source>
        <translation>1 Minute ist vergangen</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 minute. It's time.</source>
        <translation>Sie wollten in 1 Minute erinnert werden. Es ist so weit.</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>5 minutes elapsed</source>
        <translation>5 Minuten sind vergangen</translation>
    </message>
    <message>
        <source>You have asked to remind after 5 minutes. It's time.</source>
        <translation>Sie wollten in 5 Minuten erinnert werden. Es ist so weit.</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>10 minutes elapsed</source>
        <translation>10 Minuten sind vergangen</translation>
    </message>
    <message>
        <source>You have asked to remind after 10 minutes. It's time.</source>
        <translation>Sie wollten in 10 Minuten erinnert werden. Es ist so weit.</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 Minuten</translation>
    </message>
    <message>
        <source>15 minutes elapsed</source>
        <translation>15 Minuten sind vergangen</translation>
    </message>
    <message>
        <source>You have asked to remind after 15 minutes. It's time.</source>
        <translation>Sie wollten in 15 Minuten erinnert werden. Es ist so weit.</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>30 minutes elapsed</source>
        <translation>30 Minuten sind vergangen</translation>
    </message>
    <message>
        <source>You have asked to remind after 30 minutes. It's time.</source>
        <translation>Sie wollten in 30 Minuten erinnert werden. Es ist so weit.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>1 hour elapsed</source>
        <translation>1 Stunde ist vergangen</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 hour. It's time.</source>
        <translation>Sie wollten in 1 Stunde erinnert werden. Es ist so weit.</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Erinnern in</translation>
    </message>
    <message>
        <source>Quick options</source>
        <translation>Schnelloptionen</translation>
    </message>
</context>
<context>
    <name>ZcNtpServerSettingsDialog</name>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add NTP server</source>
        <translation>NTP-Server hinzufügen</translation>
    </message>
    <message>
        <source>NTP server settings: </source>
        <translation>NTP-Server-Einstellungen: </translation>
    </message>
    <message>
        <source>Wrong server</source>
        <translation>Falscher Server</translation>
    </message>
    <message>
        <source>Please enter the server's name or address.</source>
        <translation>Bitte Namen oder Adresse des Servers eingeben.</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Falscher Port</translation>
    </message>
    <message>
        <source>Please enter a port from %1 to %2.</source>
        <translation>Bitte einen Port von %1 bis %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>ZcSyncPage</name>
    <message>
        <source>Can't synchronize</source>
        <translation>Keine Synchronisation</translation>
    </message>
    <message>
        <source>Can't perform synchronization with NTP server</source>
        <translation>Synchronisation mit dem NTP-Server nicht möglich</translation>
    </message>
    <message>
        <source>Can't delete</source>
        <translation>Löschen nicht möglich</translation>
    </message>
    <message>
        <source>Can't delete last NTP server record</source>
        <translation>Der letzte NTP-Server kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Can&apos;t add</source>
        <translation>Hinzufügen nicht möglich</translation>
    </message>
    <message>
        <source>The list holds at most %1 NTP servers. Remove one to add another.</source>
        <translation>Die Liste fasst höchstens %1 NTP-Server. Entfernen Sie einen, um einen anderen hinzuzufügen.</translation>
    </message>
</context>
<context>
    <name>ZcTimezoneSettingsDialog</name>
    <message>
        <source>Add timezone</source>
        <translation>Zeitzone hinzufügen</translation>
    </message>
    <message>
        <source>Timezone settings: "%1"</source>
        <translation>Zeitzone: "%1"</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Wrong timezone name</source>
        <translation>Falscher Zeitzonenname</translation>
    </message>
    <message>
        <source>You specify wrong name for timezone. Select another one.</source>
        <translation>Der Name der Zeitzone ist ungültig. Wählen Sie einen anderen.</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesTreeModel</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Zeitzone</translation>
    </message>
</context>
<context>
    <name>ZcScreensaverPage</name>
    <message>
        <source>Select Image for Background</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 8192 pixels on a side.</source>
        <translation>„%1“ ist auf einer Seite größer als 8192 Pixel.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>„%1“ kann nicht als Bild gelesen werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>„%1“ hat nicht innerhalb von 5 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>Dieses Bild kann nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesPage</name>
    <message>
        <source>Can&apos;t add</source>
        <translation>Hinzufügen nicht möglich</translation>
    </message>
    <message>
        <source>The clock shows at most %1 time zones. Remove one to add another.</source>
        <translation>Die Uhr zeigt höchstens %1 Zeitzonen. Entfernen Sie eine, um eine andere hinzuzufügen.</translation>
    </message>
</context>
</TS>
