<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Einmaliger Alarm</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Stündlicher Alarm</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Täglicher Alarm</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Wöchentlicher Alarm</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Monatlicher Alarm</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Jährlicher Alarm</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Periodischer Alarm</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
</context>
<context>
    <name>ZaTask</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Ausführen</translation>
    </message>
</context>
<context>
    <name>ZcAlarmManager</name>
    <message>
        <source>Alarms</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>The alarm "%1" could not be read. It was left as it is and will not ring.</source>
        <translation>Der Wecker „%1“ konnte nicht gelesen werden. Er bleibt unverändert und klingelt nicht.</translation>
    </message>
</context>
<context>
    <name>ZcAlarmInstance</name>
    <message>
        <source>Event: %1</source>
        <translation>Termin: %1</translation>
    </message>
    <message>
        <source>Birthday: %1</source>
        <translation>Geburtstag: %1</translation>
    </message>
</context>
<context>
    <name>ZcExecuteProgramTask</name>
    <message>
        <source>Open application or document</source>
        <translation>Anwendung oder Dokument öffnen</translation>
    </message>
    <message>
        <source>Can&apos;t open application or document</source>
        <translation>Anwendung oder Dokument kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The alarm&apos;s program or document %1 cannot be opened.</source>
        <translation>Das Programm oder Dokument %1 des Alarms kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Its start did not finish within %1 seconds.</source>
        <translation>Sein Start wurde nicht innerhalb von %1 Sekunden abgeschlossen.</translation>
    </message>
</context>
<context>
    <name>ZcExecuteScriptTask</name>
    <message>
        <source>Script error</source>
        <translation>Skriptfehler</translation>
    </message>
    <message>
        <source>Execute batch script</source>
        <translation>Skript ausführen</translation>
    </message>
    <message>
        <source>Can&apos;t save script output</source>
        <translation>Skriptausgabe kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The script&apos;s output file %1 cannot be written.</source>
        <translation>Die Ausgabedatei %1 des Skripts kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The script could not be written in the folder %1.</source>
        <translation>Das Skript konnte nicht in den Ordner %1 geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ZcLockWorkstationTask</name>
    <message>
        <source>Locks the workstation&apos;s display</source>
        <translation>Bildschirm des Arbeitsplatzes sperren</translation>
    </message>
    <message>
        <source>Locking a workstation protects it from unauthorized use</source>
        <translation>Das Sperren schützt den Arbeitsplatz vor unbefugter Benutzung</translation>
    </message>
</context>
<context>
    <name>ZcLogOffSystemTask</name>
    <message>
        <source>Log off user</source>
        <translation>Benutzer abmelden</translation>
    </message>
    <message>
        <source>Log off user from system</source>
        <translation>Benutzer vom System abmelden</translation>
    </message>
</context>
<context>
    <name>ZcMessageBoxTask</name>
    <message>
        <source>Show message box</source>
        <translation>Nachrichtenfenster anzeigen</translation>
    </message>
    <message>
        <source>Show message box with your description of alert</source>
        <translation>Nachrichtenfenster mit Ihrer Beschreibung des Alarms anzeigen</translation>
    </message>
</context>
<context>
    <name>ZcMessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Snooze! (10 min)</source>
        <translation>Schlummern! (10 Min.)</translation>
    </message>
    <message>
        <source>Snooze! (5 min)</source>
        <translation>Schlummern! (5 Min.)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZcMessageEditDialog</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Popup color</source>
        <translation>Farbe des Hinweises</translation>
    </message>
    <message>
        <source>Hide after mouse move</source>
        <translation>Bei Mausbewegung ausblenden</translation>
    </message>
    <message>
        <source>Hide after mouse click</source>
        <translation>Nach Mausklick ausblenden</translation>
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
        <source>Alarm!</source>
        <translation>Alarm!</translation>
    </message>
    <message>
        <source>Don&apos;t forget about...</source>
        <translation>Nicht vergessen...</translation>
    </message>
    <message>
        <source>Popup settings</source>
        <translation>Einstellungen des Hinweises</translation>
    </message>
    <message>
        <source>Message settings</source>
        <translation>Einstellungen der Nachricht</translation>
    </message>
</context>
<context>
    <name>ZcPhononSoundPlayer</name>
    <message>
        <source>Its copy to play could not be written in %1: that folder is full or cannot be written.</source>
        <translation>Die Kopie zum Abspielen konnte nicht in %1 geschrieben werden: Der Ordner ist voll oder nicht beschreibbar.</translation>
    </message>
    <message>
        <source>Its copy to play could not be made: too many files are open.</source>
        <translation>Die Kopie zum Abspielen konnte nicht angelegt werden: Es sind zu viele Dateien geöffnet.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier read yet.</source>
        <translation>Das Dateisystem von %1 hat auf einen früheren Lesevorgang noch nicht geantwortet.</translation>
    </message>
    <message>
        <source>Too many reads of files wait on its file system.</source>
        <translation>Zu viele Lesevorgänge von Dateien warten auf ihr Dateisystem.</translation>
    </message>
    <message>
        <source>Sound copies already take %1 MB, the most kept at once.</source>
        <translation>Kopien von Tönen belegen schon %1 MB, das Meiste, was auf einmal gehalten wird.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Die Datei hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>It did not start within %1 seconds: it may not be a sound, or no sound output is there.</source>
        <translation>Die Wiedergabe hat nicht innerhalb von %1 Sekunden begonnen: vielleicht ist es kein Ton, oder es gibt keine Tonausgabe.</translation>
    </message>
    <message>
        <source>There is no sound back-end.</source>
        <translation>Es gibt kein Ton-Backend.</translation>
    </message>
    <message>
        <source>It is missing or is not a regular file.</source>
        <translation>Die Datei fehlt oder ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Der Pfad dorthin bildet eine Schleife aus symbolischen Links.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Die Datei ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>It is not a sound that can be played.</source>
        <translation>Es ist kein abspielbarer Ton.</translation>
    </message>
</context>
<context>
    <name>ZcPlaySoundTask</name>
    <message>
        <source>Play a sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Ton kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>The alarm&apos;s sound %1 cannot be played.</source>
        <translation>Der Ton %1 des Alarms kann nicht abgespielt werden.</translation>
    </message>
</context>
<context>
    <name>ZcPopupBoxTask</name>
    <message>
        <source>Show popup notification</source>
        <translation>Hinweis einblenden</translation>
    </message>
    <message>
        <source>Show popup notification message box with your description of alert</source>
        <translation>Hinweisfenster mit Ihrer Beschreibung des Alarms anzeigen</translation>
    </message>
</context>
<context>
    <name>ZcProgramEditDialog</name>
    <message>
        <source>Application (document) settings</source>
        <translation>Einstellungen der Anwendung (des Dokuments)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Execute options</source>
        <translation>Ausführungsoptionen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Window style</source>
        <translation>Fensterstil</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Maximiert</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Minimiert</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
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
        <source>Select File to Open</source>
        <translation>Zu öffnende Datei wählen</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>ZcRestartSystemTask</name>
    <message>
        <source>Restart system</source>
        <translation>System neu starten</translation>
    </message>
</context>
<context>
    <name>ZcScriptEditDialog</name>
    <message>
        <source>Script settings</source>
        <translation>Skripteinstellungen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Save script output</source>
        <translation>Skriptausgabe speichern</translation>
    </message>
    <message>
        <source>Wait for script finished</source>
        <translation>Auf das Ende des Skripts warten</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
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
        <source>Save Output to File</source>
        <translation>Ausgabe in Datei speichern</translation>
    </message>
    <message>
        <source>Log Files (*.out *.log *.txt)</source>
        <translation>Protokolldateien (*.out *.log *.txt)</translation>
    </message>
    <message>
        <source>Wrong output file</source>
        <translation>Falsche Ausgabedatei</translation>
    </message>
    <message>
        <source>Please select the file for the script&apos;s output to continue.</source>
        <translation>Bitte wählen Sie die Datei für die Skriptausgabe, um fortzufahren.</translation>
    </message>
</context>
<context>
    <name>ZcShutdownSystemTask</name>
    <message>
        <source>Shutdown system</source>
        <translation>System herunterfahren</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Verpasste Alarme</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Einige Alarme wurden verpasst. Bitte wählen Sie die Alarme, deren Aufgaben ausgeführt werden sollen.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Verpasstes Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Alle überspringen</translation>
    </message>
</context>
<context>
    <name>ZcSoundEditDialog</name>
    <message>
        <source>Sound settings</source>
        <translation>Toneinstellungen</translation>
    </message>
    <message>
        <source>Play the system beep</source>
        <translation>Systemton abspielen</translation>
    </message>
    <message>
        <source>Play predefined sound</source>
        <translation>Vordefinierten Ton abspielen</translation>
    </message>
    <message>
        <source>Play custom music or sound</source>
        <translation>Eigene Musik oder eigenen Ton abspielen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Loop sound</source>
        <translation>Ton wiederholen</translation>
    </message>
    <message>
        <source>times</source>
        <translation>Mal</translation>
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
        <source>Select Sound</source>
        <translation>Ton wählen</translation>
    </message>
    <message>
        <source>Sound Files (*.mp3 *.wma *.wav *.ogg)</source>
        <translation>Audiodateien (*.mp3 *.wma *.wav *.ogg)</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Falscher Ton</translation>
    </message>
    <message>
        <source>Please select sound to continue.</source>
        <translation>Bitte wählen Sie einen Ton, um fortzufahren.</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Ton kann nicht abgespielt werden</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <translation>%1 kann nicht abgespielt werden.</translation>
    </message>
</context>
    <context>
        <name>ZcAlarmSettingsDialog</name>
        <message>
            <source>General</source>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Tasks</source>
            <translation>Aufgaben</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Optionen</translation>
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
            <source>Event settings:</source>
            <translation>Termineinstellungen:</translation>
        </message>
        <message>
            <source>Add event</source>
            <translation>Termin hinzufügen</translation>
        </message>
        <message>
            <source>Reminder settings</source>
            <translation>Erinnerungseinstellungen</translation>
        </message>
        <message>
            <source>Add reminder</source>
            <translation>Erinnerung hinzufügen</translation>
        </message>
        <message>
            <source>Birthday settings:</source>
            <translation>Geburtstagseinstellungen:</translation>
        </message>
        <message>
            <source>Add birthday</source>
            <translation>Geburtstag hinzufügen</translation>
        </message>
        <message>
            <source>Alarm settings:</source>
            <translation>Weckereinstellungen:</translation>
        </message>
        <message>
            <source>Add alarm</source>
            <translation>Wecker hinzufügen</translation>
        </message>
        <message>
            <source>Wrong alarm name</source>
            <translation>Ungültiger Weckername</translation>
        </message>
        <message>
            <source>You specify wrong name for alarm. Select another one.</source>
            <translation>Der Name des Weckers ist ungültig. Wählen Sie einen anderen.</translation>
        </message>
        <message>
            <source>No description</source>
            <translation>Keine Beschreibung</translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) elapsed</source>
            <translation>
                <numerusform>%n Minute vergangen</numerusform>
                <numerusform>%n Minuten vergangen</numerusform>
            </translation>
        </message>
        <message>
            <source>Birthday: %1</source>
            <translation>Geburtstag: %1</translation>
        </message>
        <message>
            <source>Task restriction</source>
            <translation>Aufgabenbeschränkung</translation>
        </message>
        <message>
            <source>Multiple tasks of this type are not allowed!</source>
            <translation>Mehrere Aufgaben dieses Typs sind nicht erlaubt!</translation>
        </message>
        <message>
            <source>Alarm too large</source>
            <translation>Wecker zu groß</translation>
        </message>
        <message>
            <source>The alarm holds more than can be stored: remove tasks, or shorten their texts or pictures.</source>
            <translation>Der Wecker enthält mehr, als gespeichert werden kann: Entfernen Sie Aufgaben oder kürzen Sie deren Texte oder Bilder.</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmTreeModel</name>
        <message>
            <source>Active</source>
            <translation>Aktiv</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Name</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Next alarm</source>
            <translation>Nächster Alarm</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Nie</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmsWidget</name>
        <message>
            <source>Add alarm...</source>
            <translation>Wecker hinzufügen...</translation>
        </message>
        <message>
            <source>Add new alarm</source>
            <translation>Neuen Wecker hinzufügen</translation>
        </message>
        <message>
            <source>Remove alarm</source>
            <translation>Wecker entfernen</translation>
        </message>
        <message>
            <source>Remove selected alarm</source>
            <translation>Ausgewählten Wecker entfernen</translation>
        </message>
        <message>
            <source>Alarm settings...</source>
            <translation>Weckereinstellungen...</translation>
        </message>
        <message>
            <source>Show alarm settings</source>
            <translation>Weckereinstellungen anzeigen</translation>
        </message>
        <message>
            <source>Add event...</source>
            <translation>Termin hinzufügen...</translation>
        </message>
        <message>
            <source>Add new event</source>
            <translation>Neuen Termin hinzufügen</translation>
        </message>
        <message>
            <source>Remove event</source>
            <translation>Termin entfernen</translation>
        </message>
        <message>
            <source>Remove selected event</source>
            <translation>Ausgewählten Termin entfernen</translation>
        </message>
        <message>
            <source>Event settings...</source>
            <translation>Termineinstellungen...</translation>
        </message>
        <message>
            <source>Show event settings</source>
            <translation>Termineinstellungen anzeigen</translation>
        </message>
        <message>
            <source>Add reminder...</source>
            <translation>Erinnerung hinzufügen...</translation>
        </message>
        <message>
            <source>Add new reminder</source>
            <translation>Neue Erinnerung hinzufügen</translation>
        </message>
        <message>
            <source>Remove reminder</source>
            <translation>Erinnerung entfernen</translation>
        </message>
        <message>
            <source>Remove selected reminder</source>
            <translation>Ausgewählte Erinnerung entfernen</translation>
        </message>
        <message>
            <source>Reminder settings...</source>
            <translation>Erinnerungseinstellungen...</translation>
        </message>
        <message>
            <source>Show reminder settings</source>
            <translation>Erinnerungseinstellungen anzeigen</translation>
        </message>
        <message>
            <source>Add birthday...</source>
            <translation>Geburtstag hinzufügen...</translation>
        </message>
        <message>
            <source>Add new birthday</source>
            <translation>Neuen Geburtstag hinzufügen</translation>
        </message>
        <message>
            <source>Remove birthday</source>
            <translation>Geburtstag entfernen</translation>
        </message>
        <message>
            <source>Remove selected birthday</source>
            <translation>Ausgewählten Geburtstag entfernen</translation>
        </message>
        <message>
            <source>Birthday settings...</source>
            <translation>Geburtstagseinstellungen...</translation>
        </message>
        <message>
            <source>Show birthday settings</source>
            <translation>Geburtstagseinstellungen anzeigen</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>Wecker</translation>
        </message>
        <message>
            <source>Events</source>
            <translation>Termine</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Erinnerungen</translation>
        </message>
        <message>
            <source>Birthdays</source>
            <translation>Geburtstage</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Disable alarms</source>
            <translation>Wecker deaktivieren</translation>
        </message>
        <message>
            <source>Show skipped alarms</source>
            <translation>Verpasste Wecker anzeigen</translation>
        </message>
        <message>
            <source>Remind me</source>
            <translation>Erinnern</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> Min.</translation>
        </message>
        <message>
            <source>before</source>
            <translation>vorher</translation>
        </message>
        <message>
            <source>Remind me two weeks before</source>
            <translation>Zwei Wochen vorher erinnern</translation>
        </message>
        <message>
            <source>Remind me two days before</source>
            <translation>Zwei Tage vorher erinnern</translation>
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
            <translation>Name</translation>
        </message>
        <message>
            <source>Birthday</source>
            <translation>Geburtstag</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
    </context>
    <context>
        <name>ZcEventTreeModel</name>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Uhrzeit</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>Termin</translation>
        </message>
    </context>
    <context>
        <name>ZcReminderTreeModel</name>
        <message>
            <source>Remind in</source>
            <translation>Erinnern in</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> Min.</translation>
        </message>
    </context>
<context>
    <name>TaskFileProblem</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Es ist keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not followed.</source>
        <translation>Es ist ein symbolischer Link, dem nicht gefolgt wird.</translation>
    </message>
    <message>
        <source>It belongs to another user, in a folder that others can write to.</source>
        <translation>Sie gehört einem anderen Benutzer und liegt in einem Ordner, in den andere schreiben können.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Die Datei hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier look yet.</source>
        <translation>Das Dateisystem von %1 hat auf einen früheren Zugriff noch nicht geantwortet.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Der Pfad dorthin bildet eine Schleife aus symbolischen Links.</translation>
    </message>
    <message>
        <source>Too many looks at files wait on its file system.</source>
        <translation>Zu viele Zugriffe auf Dateien warten auf ihr Dateisystem.</translation>
    </message>
    <message>
        <source>It could not be opened: %1</source>
        <translation>Sie konnte nicht geöffnet werden: %1</translation>
    </message>
</context>
</TS>
