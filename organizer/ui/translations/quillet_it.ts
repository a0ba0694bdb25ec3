<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ZcInsertImageDialog</name>
    <message>
        <source>Insert image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>A sinistra</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Nel testo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>A destra</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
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
        <source>Select Image</source>
        <translation>Seleziona immagine</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>File immagine (*.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>ZcNoteGadget</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a sticky note&apos;s title in a message</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: there is no room in &quot;%2&quot; for its shared block. It stays pinned and shows at the next start with room.</source>
        <translation>La nota adesiva %1 non può essere mostrata: in «%2» non c&apos;è spazio per il suo blocco condiviso. Resta fissata e comparirà al prossimo avvio in cui ci sarà spazio.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. There is no room in &quot;%2&quot; for their shared blocks. They stay pinned and show at the next start with room.</source>
        <translation>Queste note adesive non possono essere mostrate: %1. In «%2» non c&apos;è spazio per i loro blocchi condivisi. Restano fissate e compariranno al prossimo avvio in cui ci sarà spazio.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: another user holds the name of its shared block in &quot;%2&quot;. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La nota adesiva %1 non può essere mostrata: un altro utente occupa il nome del suo blocco condiviso in «%2». Resta fissata e comparirà al prossimo avvio che potrà creare il suo blocco.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Another user holds the names of their shared blocks in &quot;%2&quot;. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Queste note adesive non possono essere mostrate: %1. Un altro utente occupa i nomi dei loro blocchi condivisi in «%2». Restano fissate e compariranno al prossimo avvio che potrà creare i loro blocchi.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: the folder &quot;%2&quot; belongs to another user or is open to others. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La nota adesiva %1 non può essere mostrata: la cartella «%2» appartiene a un altro utente o è aperta ad altri. Resta fissata e comparirà al prossimo avvio che potrà creare il suo blocco.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. The folder &quot;%2&quot; belongs to another user or is open to others. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Queste note adesive non possono essere mostrate: %1. La cartella «%2» appartiene a un altro utente o è aperta ad altri. Restano fissate e compariranno al prossimo avvio che potrà creare i loro blocchi.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: its shared block cannot be made. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La nota adesiva %1 non può essere mostrata: il suo blocco condiviso non può essere creato. Resta fissata e comparirà al prossimo avvio che potrà creare il suo blocco.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Their shared blocks cannot be made. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Queste note adesive non possono essere mostrate: %1. I loro blocchi condivisi non possono essere creati. Restano fissate e compariranno al prossimo avvio che potrà creare i loro blocchi.</translation>
    </message>
</context>
<context>
    <name>ZcNoteManager</name>
    <message>
        <source>Remove diary entry</source>
        <translation>Rimuovi voce di diario</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Rimuovi nota</translation>
    </message>
    <message>
        <source>You are sure to remove &quot;%1&quot; entry?</source>
        <translation>Rimuovere davvero la voce «%1»?</translation>
    </message>
    <message>
        <source>Its editor is open; your changes there will be lost.</source>
        <translation>Il suo editor è aperto; le modifiche fatte lì andranno perse.</translation>
    </message>
</context>
<context>
    <name>ZcNoteSettingsDialog</name>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Pin to desktop</source>
        <translation>Fissa sul desktop</translation>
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
        <source>Add diary entry</source>
        <translation>Aggiungi voce di diario</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Aggiungi nota</translation>
    </message>
    <message>
        <source>Edit diary entry</source>
        <translation>Modifica voce di diario</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Modifica nota</translation>
    </message>
    <message>
        <source>Wrong note title</source>
        <translation>Titolo della nota non valido</translation>
    </message>
    <message>
        <source>You specify wrong title for note. Select another one.</source>
        <translation>Il titolo della nota non è valido. Sceglierne un altro.</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeModel</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Excerpt</source>
        <translation>Estratto</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeView</name>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>ZcNotesWidget</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add new note or diary entry</source>
        <translation>Aggiungi una nuova nota o voce di diario</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Remove selected entry</source>
        <translation>Rimuovi la voce selezionata</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Modifica voce</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Mostra note</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Show diary entries</source>
        <translation>Mostra voci di diario</translation>
    </message>
    <message>
        <source>Add diary entry...</source>
        <translation>Aggiungi voce di diario...</translation>
    </message>
    <message>
        <source>Add new diary entry</source>
        <translation>Aggiungi una nuova voce di diario</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Aggiungi nota...</translation>
    </message>
    <message>
        <source>Add new note</source>
        <translation>Aggiungi una nuova nota</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Vai</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
    <message>
        <source>Tags: &quot;%1&quot;</source>
        <translation>Etichette: «%1»</translation>
    </message>
    <message>
        <source>Search string: &quot;%1&quot;</source>
        <translation>Testo cercato: «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Found %n entry(ies).</source>
        <translation>
            <numerusform>Trovata %n voce.</numerusform>
            <numerusform>Trovate %n voci.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZcRichTextEditorWidget</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centra</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Giustifica</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Aumenta rientro</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Riduci rientro</translation>
    </message>
    <message>
        <source>Ordered list</source>
        <translation>Elenco numerato</translation>
    </message>
    <message>
        <source>Unordered list</source>
        <translation>Elenco puntato</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragrafo</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Pedice</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Apice</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Inserisci immagine</translation>
    </message>
    <message>
        <source>   Font:   </source>
        <translation>   Carattere:   </translation>
    </message>
    <message>
        <source>   Size:   </source>
        <translation>   Corpo:   </translation>
    </message>
    <message>
        <source>   Text:   </source>
        <translation>   Testo:   </translation>
    </message>
    <message>
        <source>   Brush:   </source>
        <translation>   Sfondo:   </translation>
    </message>
</context>
<context>
    <name>ZcTagTreeModel</name>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
</context>
<context>
    <name>ZcTodo</name>
    <message>
        <source>To do...</source>
        <translation>Da fare...</translation>
    </message>
</context>
<context>
    <name>ZcTodoCompleteDialog</name>
    <message>
        <source>&lt;b&gt;You are sure to complete selected &quot;todo&quot;?&lt;/b&gt;&lt;br /&gt;After completing &quot;todo&quot; you cannot rename it, remove it or change its priority.</source>
        <translation>&lt;b&gt;Completare davvero l&apos;«attività» selezionata?&lt;/b&gt;&lt;br /&gt;Dopo il completamento l&apos;«attività» non può essere rinominata, rimossa né cambiare priorità.</translation>
    </message>
    <message>
        <source>Comments on complete:</source>
        <translation>Commento al completamento:</translation>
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
        <source>Complete todo: &quot;%1&quot;</source>
        <translation>Completa attività: «%1»</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeModel</name>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeView</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Rinomina...</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorità</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bassa</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Rimanda a domani</translation>
    </message>
    <message>
        <source>No comments</source>
        <translation>Nessun commento</translation>
    </message>
    <message>
        <source>Complete time: %1</source>
        <translation>Completata alle: %1</translation>
    </message>
</context>
<context>
    <name>ZcTodosWidget</name>
    <message>
        <source>Add todo...</source>
        <translation>Aggiungi attività...</translation>
    </message>
    <message>
        <source>Add new &quot;todo&quot;</source>
        <translation>Aggiungi una nuova «attività»</translation>
    </message>
    <message>
        <source>Remove todo</source>
        <translation>Rimuovi attività</translation>
    </message>
    <message>
        <source>Remove selected &quot;todo&quot;</source>
        <translation>Rimuovi l&apos;«attività» selezionata</translation>
    </message>
    <message>
        <source>Edit todo...</source>
        <translation>Modifica attività...</translation>
    </message>
    <message>
        <source>Edit &quot;todo&quot;</source>
        <translation>Modifica «attività»</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Segna come completata</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Rimanda a domani</translation>
    </message>
</context>
</TS>
