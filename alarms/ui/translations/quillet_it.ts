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
    <name>ZcAlarmManager</name>
    <message>
        <source>Alarms</source>
        <translation>Sveglie</translation>
    </message>
    <message>
        <source>The alarm "%1" could not be read. It was left as it is and will not ring.</source>
        <translation>La sveglia «%1» non è stata letta. È lasciata com'è e non suonerà.</translation>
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
    <message>
        <source>Can&apos;t open application or document</source>
        <translation>Impossibile aprire l&apos;applicazione o il documento</translation>
    </message>
    <message>
        <source>The alarm&apos;s program or document %1 cannot be opened.</source>
        <translation>Il programma o documento %1 dell&apos;allarme non può essere aperto.</translation>
    </message>
    <message>
        <source>Its start did not finish within %1 seconds.</source>
        <translation>Il suo avvio non si è concluso entro %1 secondi.</translation>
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
    <message>
        <source>Can&apos;t save script output</source>
        <translation>Impossibile salvare l&apos;output dello script</translation>
    </message>
    <message>
        <source>The script&apos;s output file %1 cannot be written.</source>
        <translation>Il file di output dello script %1 non può essere scritto.</translation>
    </message>
    <message>
        <source>The script could not be written in the folder %1.</source>
        <translation>Non è stato possibile scrivere lo script nella cartella %1.</translation>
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
    <name>ZcPhononSoundPlayer</name>
    <message>
        <source>Its copy to play could not be written in %1: that folder is full or cannot be written.</source>
        <translation>Non è stato possibile scrivere la sua copia da riprodurre in %1: la cartella è piena o non scrivibile.</translation>
    </message>
    <message>
        <source>Its copy to play could not be made: too many files are open.</source>
        <translation>Non è stato possibile creare la sua copia da riprodurre: ci sono troppi file aperti.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier read yet.</source>
        <translation>Il file system di %1 non ha ancora risposto a una lettura precedente.</translation>
    </message>
    <message>
        <source>Too many reads of files wait on its file system.</source>
        <translation>Troppe letture di file attendono il suo file system.</translation>
    </message>
    <message>
        <source>Sound copies already take %1 MB, the most kept at once.</source>
        <translation>Le copie dei suoni occupano già %1 MB, il massimo tenuto in una volta.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Il file non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>It did not start within %1 seconds: it may not be a sound, or no sound output is there.</source>
        <translation>La riproduzione non è iniziata entro %1 secondi: forse non è un suono, o non c&apos;è un&apos;uscita audio.</translation>
    </message>
    <message>
        <source>There is no sound back-end.</source>
        <translation>Non c&apos;è un motore audio.</translation>
    </message>
    <message>
        <source>It is missing or is not a regular file.</source>
        <translation>Manca o non è un file normale.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Il suo percorso è un ciclo di collegamenti simbolici.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>È più grande di %1 MB.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Non è stato possibile leggerlo.</translation>
    </message>
    <message>
        <source>It is not a sound that can be played.</source>
        <translation>Non è un suono riproducibile.</translation>
    </message>
</context>
<context>
    <name>ZcPlaySoundTask</name>
    <message>
        <source>Play a sound</source>
        <translation>Riproduci un suono</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Impossibile riprodurre il suono</translation>
    </message>
    <message>
        <source>The alarm&apos;s sound %1 cannot be played.</source>
        <translation>Il suono %1 dell&apos;allarme non può essere riprodotto.</translation>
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
    <message>
        <source>Wrong output file</source>
        <translation>File di output non valido</translation>
    </message>
    <message>
        <source>Please select the file for the script&apos;s output to continue.</source>
        <translation>Selezionare il file per l&apos;output dello script per continuare.</translation>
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
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Impossibile riprodurre il suono</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <translation>%1 non può essere riprodotto.</translation>
    </message>
</context>
    <context>
        <name>ZcAlarmSettingsDialog</name>
        <message>
            <source>General</source>
            <translation>Generale</translation>
        </message>
        <message>
            <source>Tasks</source>
            <translation>Attività</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Opzioni</translation>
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
            <source>Event settings:</source>
            <translation>Impostazioni evento:</translation>
        </message>
        <message>
            <source>Add event</source>
            <translation>Aggiungi evento</translation>
        </message>
        <message>
            <source>Reminder settings</source>
            <translation>Impostazioni promemoria</translation>
        </message>
        <message>
            <source>Add reminder</source>
            <translation>Aggiungi promemoria</translation>
        </message>
        <message>
            <source>Birthday settings:</source>
            <translation>Impostazioni compleanno:</translation>
        </message>
        <message>
            <source>Add birthday</source>
            <translation>Aggiungi compleanno</translation>
        </message>
        <message>
            <source>Alarm settings:</source>
            <translation>Impostazioni sveglia:</translation>
        </message>
        <message>
            <source>Add alarm</source>
            <translation>Aggiungi sveglia</translation>
        </message>
        <message>
            <source>Wrong alarm name</source>
            <translation>Nome sveglia non valido</translation>
        </message>
        <message>
            <source>You specify wrong name for alarm. Select another one.</source>
            <translation>Il nome della sveglia non è valido. Scegline un altro.</translation>
        </message>
        <message>
            <source>No description</source>
            <translation>Nessuna descrizione</translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) elapsed</source>
            <translation>
                <numerusform>%n minuto trascorso</numerusform>
                <numerusform>%n minuti trascorsi</numerusform>
            </translation>
        </message>
        <message>
            <source>Birthday: %1</source>
            <translation>Compleanno: %1</translation>
        </message>
        <message>
            <source>Task restriction</source>
            <translation>Limitazione attività</translation>
        </message>
        <message>
            <source>Multiple tasks of this type are not allowed!</source>
            <translation>Non sono consentite più attività di questo tipo!</translation>
        </message>
        <message>
            <source>Alarm too large</source>
            <translation>Sveglia troppo grande</translation>
        </message>
        <message>
            <source>The alarm holds more than can be stored: remove tasks, or shorten their texts or pictures.</source>
            <translation>La sveglia contiene più di quanto si possa salvare: rimuovi alcune attività o accorcia i loro testi o immagini.</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmTreeModel</name>
        <message>
            <source>Active</source>
            <translation>Attiva</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nome</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Next alarm</source>
            <translation>Prossima sveglia</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Mai</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmsWidget</name>
        <message>
            <source>Add alarm...</source>
            <translation>Aggiungi sveglia...</translation>
        </message>
        <message>
            <source>Add new alarm</source>
            <translation>Aggiungi una nuova sveglia</translation>
        </message>
        <message>
            <source>Remove alarm</source>
            <translation>Rimuovi sveglia</translation>
        </message>
        <message>
            <source>Remove selected alarm</source>
            <translation>Rimuovi la sveglia selezionata</translation>
        </message>
        <message>
            <source>Alarm settings...</source>
            <translation>Impostazioni sveglia...</translation>
        </message>
        <message>
            <source>Show alarm settings</source>
            <translation>Mostra le impostazioni della sveglia</translation>
        </message>
        <message>
            <source>Add event...</source>
            <translation>Aggiungi evento...</translation>
        </message>
        <message>
            <source>Add new event</source>
            <translation>Aggiungi un nuovo evento</translation>
        </message>
        <message>
            <source>Remove event</source>
            <translation>Rimuovi evento</translation>
        </message>
        <message>
            <source>Remove selected event</source>
            <translation>Rimuovi l'evento selezionato</translation>
        </message>
        <message>
            <source>Event settings...</source>
            <translation>Impostazioni evento...</translation>
        </message>
        <message>
            <source>Show event settings</source>
            <translation>Mostra le impostazioni dell'evento</translation>
        </message>
        <message>
            <source>Add reminder...</source>
            <translation>Aggiungi promemoria...</translation>
        </message>
        <message>
            <source>Add new reminder</source>
            <translation>Aggiungi un nuovo promemoria</translation>
        </message>
        <message>
            <source>Remove reminder</source>
            <translation>Rimuovi promemoria</translation>
        </message>
        <message>
            <source>Remove selected reminder</source>
            <translation>Rimuovi il promemoria selezionato</translation>
        </message>
        <message>
            <source>Reminder settings...</source>
            <translation>Impostazioni promemoria...</translation>
        </message>
        <message>
            <source>Show reminder settings</source>
            <translation>Mostra le impostazioni del promemoria</translation>
        </message>
        <message>
            <source>Add birthday...</source>
            <translation>Aggiungi compleanno...</translation>
        </message>
        <message>
            <source>Add new birthday</source>
            <translation>Aggiungi un nuovo compleanno</translation>
        </message>
        <message>
            <source>Remove birthday</source>
            <translation>Rimuovi compleanno</translation>
        </message>
        <message>
            <source>Remove selected birthday</source>
            <translation>Rimuovi il compleanno selezionato</translation>
        </message>
        <message>
            <source>Birthday settings...</source>
            <translation>Impostazioni compleanno...</translation>
        </message>
        <message>
            <source>Show birthday settings</source>
            <translation>Mostra le impostazioni del compleanno</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>Sveglie</translation>
        </message>
        <message>
            <source>Events</source>
            <translation>Eventi</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Promemoria</translation>
        </message>
        <message>
            <source>Birthdays</source>
            <translation>Compleanni</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Impostazioni</translation>
        </message>
        <message>
            <source>Disable alarms</source>
            <translation>Disattiva le sveglie</translation>
        </message>
        <message>
            <source>Show skipped alarms</source>
            <translation>Mostra le sveglie saltate</translation>
        </message>
        <message>
            <source>Remind me</source>
            <translation>Ricordami</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> min.</translation>
        </message>
        <message>
            <source>before</source>
            <translation>prima</translation>
        </message>
        <message>
            <source>Remind me two weeks before</source>
            <translation>Ricordami due settimane prima</translation>
        </message>
        <message>
            <source>Remind me two days before</source>
            <translation>Ricordami due giorni prima</translation>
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
            <translation>Nome</translation>
        </message>
        <message>
            <source>Birthday</source>
            <translation>Compleanno</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
        </message>
    </context>
    <context>
        <name>ZcEventTreeModel</name>
        <message>
            <source>Date</source>
            <translation>Data</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Ora</translation>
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
            <translation>Ricorda tra</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Descrizione</translation>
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
        <translation>Non è un file normale.</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not followed.</source>
        <translation>È un collegamento simbolico, che non viene seguito.</translation>
    </message>
    <message>
        <source>It belongs to another user, in a folder that others can write to.</source>
        <translation>Appartiene a un altro utente, in una cartella in cui altri possono scrivere.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Il file non ha risposto entro %1 secondi.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier look yet.</source>
        <translation>Il file system di %1 non ha ancora risposto a un accesso precedente.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Il suo percorso è un ciclo di collegamenti simbolici.</translation>
    </message>
    <message>
        <source>Too many looks at files wait on its file system.</source>
        <translation>Troppi accessi a file attendono il suo file system.</translation>
    </message>
    <message>
        <source>It could not be opened: %1</source>
        <translation>Non è stato possibile aprirlo: %1</translation>
    </message>
</context>
</TS>
