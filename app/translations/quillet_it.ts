<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>Database</name>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Can't open the database. Alarms, notes and to-dos will not be saved.</source>
        <translation>Impossibile aprire il database. Sveglie, note e attività non verranno salvate.</translation>
    </message>
    <message>
        <source>The file "%1" of the user "%2" lies beside the database and could not be moved aside. Alarms, notes and to-dos will not be saved.</source>
        <translation>Il file «%1» dell'utente «%2» si trova accanto al database e non è stato possibile spostarlo. Sveglie, note e attività non verranno salvate.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>Il database era danneggiato. È stato conservato come "%1" e ne è stato creato uno nuovo.</translation>
    </message>
    <message>
        <source>The database could not be read. It was kept as "%1" and a new one was started.</source>
        <translation>Non è stato possibile leggere il database. È stato conservato come "%1" e ne è stato creato uno nuovo.</translation>
    </message>
    <message>
        <source>The settings could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>Le impostazioni non sono state lette. Sono state conservate come «%1»; si usano i valori predefiniti.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read from "%1"; the defaults are used.</source>
        <translation>Non è stato possibile leggere le scelte di lingua, accesso e salvaschermo da «%1»; si usano i valori predefiniti.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>Non è stato possibile leggere le scelte di lingua, accesso e salvaschermo. Sono state conservate come «%1»; si usano i valori predefiniti.</translation>
    </message>
    <message>
        <source>The sticky notes could not be read. They were kept as "%1".</source>
        <translation>Le note adesive non sono state lette. Sono state conservate come «%1».</translation>
    </message>
    <message>
        <source>The brush of the skin "%1" is too large; the skin is drawn without it.</source>
        <translation>Il pennello del tema «%1» è troppo grande; il tema è disegnato senza.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to another user. The taskbar clock and messages between windows will not work.</source>
        <translation>La cartella «%1» appartiene a un altro utente. L'orologio della barra e i messaggi tra finestre non funzioneranno.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to the user "%2". %3 does not read or store its data there and ends. Start %3 as that user, or have the folder given back to you (chown) or moved away.</source>
        <translation>La cartella «%1» appartiene all'utente «%2». %3 non legge né salva lì i suoi dati e si chiude. Avvia %3 come quell'utente, oppure fatti restituire la cartella (chown) o spostala altrove.</translation>
    </message>
    <message>
        <source>Other users may change the folder "%1". %2 does not read or store its data there and ends. Have it made writable by its owner alone (chmod go-w), or keep the data elsewhere.</source>
        <translation>Altri utenti possono modificare la cartella «%1». %2 non legge né salva lì i suoi dati e si chiude. Falla rendere scrivibile solo dal suo proprietario (chmod go-w), oppure tieni i dati altrove.</translation>
    </message>
    <message>
        <source>The folder "%1" could not be made, written or made private. The taskbar clock and messages between windows will not work.</source>
        <translation>Non è stato possibile creare, scrivere o rendere privata la cartella «%1». L'orologio della barra e i messaggi tra finestre non funzioneranno.</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 è già in esecuzione.</translation>
    </message>
    <message>
        <source>%1 is already running on the display %2.</source>
        <translation>%1 è già in esecuzione sullo schermo %2.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found or could not be read; the skin "Default" is used.</source>
        <translation>Il tema «%1» non è stato trovato o non è leggibile; si usa il tema «Default».</translation>
    </message>
    <message>
        <source>The settings held more than %1 time zones; the first %1 were kept.</source>
        <translation>Le impostazioni contenevano più di %1 fusi orari; sono stati mantenuti i primi %1.</translation>
    </message>
    <message>
        <source>The settings held more than %1 NTP servers; the first %1 were kept.</source>
        <translation>Le impostazioni contenevano più di %1 server NTP; sono stati mantenuti i primi %1.</translation>
    </message>
</context>
</TS>
