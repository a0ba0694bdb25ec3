<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ZcAboutDialog</name>
    <message>
        <source>About Quillet...</source>
        <translation>Informazioni su Quillet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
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
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>New version (build %1) available to download from %2.</source>
        <translation>Nuova versione (build %1) disponibile su %2.</translation>
    </message>
</context>
<context>
    <name>ZcCustomizeColorsDialog</name>
    <message>
        <source>Solid background color</source>
        <translation>Colore di sfondo unito</translation>
    </message>
    <message>
        <source>Gradient background start color</source>
        <translation>Colore iniziale della sfumatura</translation>
    </message>
    <message>
        <source>Gradient background end color</source>
        <translation>Colore finale della sfumatura</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Colore della cornice</translation>
    </message>
    <message>
        <source>Time primary color</source>
        <translation>Colore principale dell'ora</translation>
    </message>
    <message>
        <source>Time secondary color</source>
        <translation>Colore secondario dell'ora</translation>
    </message>
    <message>
        <source>Timezone name color</source>
        <translation>Colore del nome del fuso</translation>
    </message>
    <message>
        <source>Timezone time color</source>
        <translation>Colore dell'ora del fuso</translation>
    </message>
    <message>
        <source>Timezones splitter color</source>
        <translation>Colore del separatore dei fusi</translation>
    </message>
    <message>
        <source>Addon primary color</source>
        <translation>Colore principale del componente</translation>
    </message>
    <message>
        <source>Addon secondary color</source>
        <translation>Colore secondario del componente</translation>
    </message>
    <message>
        <source>Addon special color</source>
        <translation>Colore speciale del componente</translation>
    </message>
    <message>
        <source>Customize colors</source>
        <translation>Personalizza i colori</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ZcMainWindow</name>
    <message>
        <source>Can&apos;t play tic-tac</source>
        <translation>Tic-tac non riproducibile</translation>
    </message>
    <message>
        <source>The tic-tac cannot be heard: the sound output failed.</source>
        <translation>Il tic-tac non si sente: l&apos;uscita audio non funziona.</translation>
    </message>
    <message>
        <source>The taskbar clock could not be started. Alarms, notes and to-dos work without it.</source>
        <translation>Impossibile avviare l'orologio della barra. Allarmi, note e attività funzionano anche senza.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>Informazioni...</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Segnala un errore</translation>
    </message>
    <message>
        <source>Online help...</source>
        <translation>Guida online...</translation>
    </message>
    <message>
        <source>Open help online</source>
        <translation>Apri la guida online</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Sveglie</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Application settings...</source>
        <translation>Impostazioni dell'applicazione...</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Impostazioni dell'applicazione</translation>
    </message>
    <message>
        <source>Alt+7</source>
        <translation>Alt+7</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Sincronizzazione</translation>
    </message>
    <message>
        <source>Clock synchronization</source>
        <translation>Sincronizzazione dell'orologio</translation>
    </message>
    <message>
        <source>Alt+8</source>
        <translation>Alt+8</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Salvaschermo</translation>
    </message>
    <message>
        <source>Alt+9</source>
        <translation>Alt+9</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Salva le impostazioni</translation>
    </message>
    <message>
        <source>Add timezone...</source>
        <translation>Aggiungi fuso orario...</translation>
    </message>
    <message>
        <source>Remove timezone</source>
        <translation>Rimuovi fuso orario</translation>
    </message>
    <message>
        <source>Timezone settings...</source>
        <translation>Impostazioni del fuso orario...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Activate selected add-on</source>
        <translation>Attiva il componente selezionato</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Deactivate selected add-on</source>
        <translation>Disattiva il componente selezionato</translation>
    </message>
    <message>
        <source>Add-on settings...</source>
        <translation>Impostazioni del componente...</translation>
    </message>
    <message>
        <source>Add-on settings</source>
        <translation>Impostazioni del componente</translation>
    </message>
    <message>
        <source>Clock settings...</source>
        <translation>Impostazioni dell'orologio...</translation>
    </message>
    <message>
        <source>Clock settings</source>
        <translation>Impostazioni dell'orologio</translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Timezones</source>
        <translation>Fusi orari</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Componenti</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Mostra i secondi</translation>
    </message>
    <message>
        <source>Use 12 hour time format</source>
        <translation>Formato a 12 ore</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Mostra la data</translation>
    </message>
    <message>
        <source>Show day of week</source>
        <translation>Mostra il giorno della settimana</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Separatore lampeggiante</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Show reflection</source>
        <translation>Mostra il riflesso</translation>
    </message>
    <message>
        <source>Underwater effect</source>
        <translation>Effetto subacqueo</translation>
    </message>
    <message>
        <source>Play tic-tac</source>
        <translation>Riproduci tic-tac</translation>
    </message>
    <message>
        <source>Play cuckoo every hour</source>
        <translation>Cucù ogni ora</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Mostra lo zero iniziale</translation>
    </message>
    <message>
        <source>Show system up time</source>
        <translation>Mostra il tempo di attività</translation>
    </message>
    <message>
        <source>Show splitters</source>
        <translation>Mostra i separatori</translation>
    </message>
    <message>
        <source>Launch on startup</source>
        <translation>Avvia all'accesso</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Todo manager</source>
        <translation>Gestione attività</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predefinito</translation>
    </message>
    <message>
        <source>Compact date</source>
        <translation>Data compatta</translation>
    </message>
    <message>
        <source>Digital date</source>
        <translation>Data numerica</translation>
    </message>
    <message>
        <source>Digital compact date</source>
        <translation>Data numerica compatta</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Animation effect</source>
        <translation>Effetto di animazione</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Scorrimento in alto</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Scorrimento in basso</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Intersezione</translation>
    </message>
    <message>
        <source>Bounce up</source>
        <translation>Rimbalzo in alto</translation>
    </message>
    <message>
        <source>Bounce down</source>
        <translation>Rimbalzo in basso</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Ritorno in alto</translation>
    </message>
    <message>
        <source>Back down</source>
        <translation>Ritorno in basso</translation>
    </message>
    <message>
        <source>Elastic up</source>
        <translation>Elastico in alto</translation>
    </message>
    <message>
        <source>Elastic down</source>
        <translation>Elastico in basso</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>You can customize any color of the selected skin to make it look more reliable on your desktop.</source>
        <translation>Puoi personalizzare ogni colore del tema scelto perché si adatti meglio al tuo desktop.</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personalizza...</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Launch Quillet on startup</source>
        <translation>Avvia Quillet all'accesso</translation>
    </message>
    <message>
        <source>Check for program updates daily</source>
        <translation>Controlla gli aggiornamenti ogni giorno</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Calendar width</source>
        <translation>Larghezza del calendario</translation>
    </message>
    <message>
        <source>Invert calendar font color</source>
        <translation>Inverti il colore del testo del calendario</translation>
    </message>
    <message>
        <source>Show top addon</source>
        <translation>Componente in alto</translation>
    </message>
    <message>
        <source>Show middle addon</source>
        <translation>Componente al centro</translation>
    </message>
    <message>
        <source>Show bottom addon</source>
        <translation>Componente in basso</translation>
    </message>
    <message>
        <source>Primary NTP server</source>
        <translation>Server NTP principale</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Adjust computer's time every</source>
        <translation>Regola l'ora del computer ogni</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Ora locale</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Sincronizza</translation>
    </message>
    <message>
        <source>NTP server time</source>
        <translation>Ora del server NTP</translation>
    </message>
    <message>
        <source>Time retrieve status:</source>
        <translation>Stato del recupero dell'ora:</translation>
    </message>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Connessione al server NTP...</translation>
    </message>
    <message>
        <source>Enable Quillet screensaver</source>
        <translation>Attiva il salvaschermo di Quillet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Tinta unita</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Sfumatura</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Colore 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Colore 2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Immagine personalizzata</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Movimento</translation>
    </message>
    <message>
        <source>Static (center on screen)</source>
        <translation>Statico (al centro dello schermo)</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rimbalzo</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Random position show &amp;&amp; hide</source>
        <translation>Posizione casuale, mostra &amp;&amp; nascondi</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Orologio</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Temi</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 minute elapsed</source>
        <translation>È trascorso 1 minuto</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 minute. It's time.</source>
        <translation>Hai chiesto un promemoria tra 1 minuto. È il momento.</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minuti</translation>
    </message>
    <message>
        <source>5 minutes elapsed</source>
        <translation>Sono trascorsi 5 minuti</translation>
    </message>
    <message>
        <source>You have asked to remind after 5 minutes. It's time.</source>
        <translation>Hai chiesto un promemoria tra 5 minuti. È il momento.</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minuti</translation>
    </message>
    <message>
        <source>10 minutes elapsed</source>
        <translation>Sono trascorsi 10 minuti</translation>
    </message>
    <message>
        <source>You have asked to remind after 10 minutes. It's time.</source>
        <translation>Hai chiesto un promemoria tra 10 minuti. È il momento.</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minuti</translation>
    </message>
    <message>
        <source>15 minutes elapsed</source>
        <translation>Sono trascorsi 15 minuti</translation>
    </message>
    <message>
        <source>You have asked to remind after 15 minutes. It's time.</source>
        <translation>Hai chiesto un promemoria tra 15 minuti. È il momento.</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minuti</translation>
    </message>
    <message>
        <source>30 minutes elapsed</source>
        <translation>Sono trascorsi 30 minuti</translation>
    </message>
    <message>
        <source>You have asked to remind after 30 minutes. It's time.</source>
        <translation>Hai chiesto un promemoria tra 30 minuti. È il momento.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message>
        <source>1 hour elapsed</source>
        <translation>È trascorsa 1 ora</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 hour. It's time.</source>
        <translation>Hai chiesto un promemoria tra 1 ora. È il momento.</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Altre impostazioni</translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Ricordami tra</translation>
    </message>
    <message>
        <source>Quick options</source>
        <translation>Opzioni rapide</translation>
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
        <translation>Porta</translation>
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
        <source>Add NTP server</source>
        <translation>Aggiungi server NTP</translation>
    </message>
    <message>
        <source>NTP server settings: </source>
        <translation>Impostazioni server NTP: </translation>
    </message>
    <message>
        <source>Wrong server</source>
        <translation>Server errato</translation>
    </message>
    <message>
        <source>Please enter the server's name or address.</source>
        <translation>Inserire nome o indirizzo del server.</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Porta errata</translation>
    </message>
    <message>
        <source>Please enter a port from %1 to %2.</source>
        <translation>Inserire una porta da %1 a %2.</translation>
    </message>
</context>
<context>
    <name>ZcSyncPage</name>
    <message>
        <source>Can't synchronize</source>
        <translation>Sincronizzazione fallita</translation>
    </message>
    <message>
        <source>Can't perform synchronization with NTP server</source>
        <translation>Impossibile sincronizzare con il server NTP</translation>
    </message>
    <message>
        <source>Can't delete</source>
        <translation>Impossibile eliminare</translation>
    </message>
    <message>
        <source>Can't delete last NTP server record</source>
        <translation>Impossibile eliminare l'ultimo server NTP</translation>
    </message>
    <message>
        <source>Can&apos;t add</source>
        <translation>Impossibile aggiungere</translation>
    </message>
    <message>
        <source>The list holds at most %1 NTP servers. Remove one to add another.</source>
        <translation>L&apos;elenco contiene al massimo %1 server NTP. Rimuovine uno per aggiungerne un altro.</translation>
    </message>
</context>
<context>
    <name>ZcTimezoneSettingsDialog</name>
    <message>
        <source>Add timezone</source>
        <translation>Aggiungi fuso orario</translation>
    </message>
    <message>
        <source>Timezone settings: "%1"</source>
        <translation>Fuso orario: "%1"</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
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
        <source>Wrong timezone name</source>
        <translation>Nome fuso orario errato</translation>
    </message>
    <message>
        <source>You specify wrong name for timezone. Select another one.</source>
        <translation>Il nome del fuso orario non è valido. Scegline un altro.</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesTreeModel</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuso orario</translation>
    </message>
</context>
<context>
    <name>ZcScreensaverPage</name>
    <message>
        <source>Select Image for Background</source>
        <translation>Seleziona immagine di sfondo</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>File immagine (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 8192 pixels on a side.</source>
        <translation>«%1» supera 8192 pixel per lato.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>«%1» non può essere letto come immagine.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>«%1» non ha risposto entro 5 secondi.</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1 (non disponibile)</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>Impossibile usare questa immagine</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesPage</name>
    <message>
        <source>Can&apos;t add</source>
        <translation>Impossibile aggiungere</translation>
    </message>
    <message>
        <source>The clock shows at most %1 time zones. Remove one to add another.</source>
        <translation>L&apos;orologio mostra al massimo %1 fusi orari. Rimuovine uno per aggiungerne un altro.</translation>
    </message>
</context>
</TS>
