<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Sveglia singola</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Sveglia oraria</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Sveglia giornaliera</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Sveglia settimanale</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Sveglia mensile</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Sveglia annuale</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Sveglia periodica</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Compleanno</translation>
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
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Esecuzione</translation>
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
        <translation>Compleanno: %1</translation>
    </message>
</context>
<context>
    <name>ZcExecuteProgramTask</name>
    <message>
        <source>Open application or document</source>
        <translation>Apri applicazione o documento</translation>
    </message>
</context>
<context>
    <name>ZcExecuteScriptTask</name>
    <message>
        <source>Script error</source>
        <translation>Errore dello script</translation>
    </message>
    <message>
        <source>Execute batch script</source>
        <translation>Esegui script</translation>
    </message>
</context>
<context>
    <name>ZcLockWorkstationTask</name>
    <message>
        <source>Locks the workstation&apos;s display</source>
        <translation>Blocca lo schermo della postazione</translation>
    </message>
    <message>
        <source>Locking a workstation protects it from unauthorized use</source>
        <translation>Il blocco protegge la postazione da usi non autorizzati</translation>
    </message>
</context>
<context>
    <name>ZcLogOffSystemTask</name>
    <message>
        <source>Log off user</source>
        <translation>Disconnetti utente</translation>
    </message>
    <message>
        <source>Log off user from system</source>
        <translation>Disconnetti l&apos;utente dal sistema</translation>
    </message>
</context>
<context>
    <name>ZcMessageBoxTask</name>
    <message>
        <source>Show message box</source>
        <translation>Mostra finestra di messaggio</translation>
    </message>
    <message>
        <source>Show message box with your description of alert</source>
        <translation>Mostra una finestra di messaggio con la descrizione dell&apos;avviso</translation>
    </message>
</context>
<context>
    <name>ZcMessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Messaggio</translation>
    </message>
    <message>
        <source>Snooze! (10 min)</source>
        <translation>Posticipa! (10 min)</translation>
    </message>
    <message>
        <source>Snooze! (5 min)</source>
        <translation>Posticipa! (5 min)</translation>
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
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Messaggio:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Popup color</source>
        <translation>Colore del popup</translation>
    </message>
    <message>
        <source>Hide after mouse move</source>
        <translation>Nascondi al passaggio del mouse</translation>
    </message>
    <message>
        <source>Hide after mouse click</source>
        <translation>Nascondi dopo un clic</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Alarm!</source>
        <translation>Sveglia!</translation>
    </message>
    <message>
        <source>Don&apos;t forget about...</source>
        <translation>Non dimenticare...</translation>
    </message>
    <message>
        <source>Popup settings</source>
        <translation>Impostazioni del popup</translation>
    </message>
    <message>
        <source>Message settings</source>
        <translation>Impostazioni del messaggio</translation>
    </message>
</context>
<context>
    <name>ZcPlaySoundTask</name>
    <message>
        <source>Play a sound</source>
        <translation>Riproduci un suono</translation>
    </message>
</context>
<context>
    <name>ZcPopupBoxTask</name>
    <message>
        <source>Show popup notification</source>
        <translation>Mostra notifica popup</translation>
    </message>
    <message>
        <source>Show popup notification message box with your description of alert</source>
        <translation>Mostra una notifica popup con la descrizione dell&apos;avviso</translation>
    </message>
</context>
<context>
    <name>ZcProgramEditDialog</name>
    <message>
        <source>Application (document) settings</source>
        <translation>Impostazioni dell&apos;applicazione (documento)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome del file</translation>
    </message>
    <message>
        <source>Execute options</source>
        <translation>Opzioni di esecuzione</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Window style</source>
        <translation>Stile della finestra</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Ingrandita</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Ridotta a icona</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select File to Open</source>
        <translation>Seleziona il file da aprire</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
</context>
<context>
    <name>ZcRestartSystemTask</name>
    <message>
        <source>Restart system</source>
        <translation>Riavvia il sistema</translation>
    </message>
</context>
<context>
    <name>ZcScriptEditDialog</name>
    <message>
        <source>Script settings</source>
        <translation>Impostazioni dello script</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Save script output</source>
        <translation>Salva l&apos;output dello script</translation>
    </message>
    <message>
        <source>Wait for script finished</source>
        <translation>Attendi la fine dello script</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Prova</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save Output to File</source>
        <translation>Salva l&apos;output su file</translation>
    </message>
    <message>
        <source>Log Files (*.out *.log *.txt)</source>
        <translation>File di log (*.out *.log *.txt)</translation>
    </message>
</context>
<context>
    <name>ZcShutdownSystemTask</name>
    <message>
        <source>Shutdown system</source>
        <translation>Arresta il sistema</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Sveglie saltate</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Alcune sveglie sono state saltate. Selezionare le sveglie di cui eseguire le attività.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Data e ora saltate</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Salta tutte</translation>
    </message>
</context>
<context>
    <name>ZcSoundEditDialog</name>
    <message>
        <source>Sound settings</source>
        <translation>Impostazioni del suono</translation>
    </message>
    <message>
        <source>Play the system beep</source>
        <translation>Emetti il segnale di sistema</translation>
    </message>
    <message>
        <source>Play predefined sound</source>
        <translation>Riproduci un suono predefinito</translation>
    </message>
    <message>
        <source>Play custom music or sound</source>
        <translation>Riproduci musica o suono personale</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Loop sound</source>
        <translation>Ripeti il suono</translation>
    </message>
    <message>
        <source>times</source>
        <translation>volte</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Select Sound</source>
        <translation>Seleziona il suono</translation>
    </message>
    <message>
        <source>Sound Files (*.mp3 *.wma *.wav *.ogg)</source>
        <translation>File audio (*.mp3 *.wma *.wav *.ogg)</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Suono non valido</translation>
    </message>
    <message>
        <source>Please select sound to continue.</source>
        <translation>Selezionare un suono per continuare.</translation>
    </message>
</context>
</TS>
