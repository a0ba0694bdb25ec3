<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ZcInsertImageDialog</name>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Bilddatei</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Im Text</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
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
        <source>Select Image</source>
        <translation>Bild auswählen</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>Bilddateien (*.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>ZcNoteGadget</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a sticky note&apos;s title in a message</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: there is no room in &quot;%2&quot; for its shared block. It stays pinned and shows at the next start with room.</source>
        <translation>Die Haftnotiz %1 kann nicht angezeigt werden: In „%2“ ist kein Platz für ihren gemeinsamen Block. Sie bleibt angeheftet und erscheint beim nächsten Start, wenn wieder Platz ist.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. There is no room in &quot;%2&quot; for their shared blocks. They stay pinned and show at the next start with room.</source>
        <translation>Diese Haftnotizen können nicht angezeigt werden: %1. In „%2“ ist kein Platz für ihre gemeinsamen Blöcke. Sie bleiben angeheftet und erscheinen beim nächsten Start, wenn wieder Platz ist.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: another user holds the name of its shared block in &quot;%2&quot;. It stays pinned and shows at the next start that can make its block.</source>
        <translation>Die Haftnotiz %1 kann nicht angezeigt werden: Ein anderer Benutzer belegt den Namen ihres gemeinsamen Blocks in „%2“. Sie bleibt angeheftet und erscheint beim nächsten Start, der ihren Block anlegen kann.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Another user holds the names of their shared blocks in &quot;%2&quot;. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Diese Haftnotizen können nicht angezeigt werden: %1. Ein anderer Benutzer belegt die Namen ihrer gemeinsamen Blöcke in „%2“. Sie bleiben angeheftet und erscheinen beim nächsten Start, der ihre Blöcke anlegen kann.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: the folder &quot;%2&quot; belongs to another user or is open to others. It stays pinned and shows at the next start that can make its block.</source>
        <translation>Die Haftnotiz %1 kann nicht angezeigt werden: Der Ordner „%2“ gehört einem anderen Benutzer oder ist für andere offen. Sie bleibt angeheftet und erscheint beim nächsten Start, der ihren Block anlegen kann.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. The folder &quot;%2&quot; belongs to another user or is open to others. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Diese Haftnotizen können nicht angezeigt werden: %1. Der Ordner „%2“ gehört einem anderen Benutzer oder ist für andere offen. Sie bleiben angeheftet und erscheinen beim nächsten Start, der ihre Blöcke anlegen kann.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: its shared block cannot be made. It stays pinned and shows at the next start that can make its block.</source>
        <translation>Die Haftnotiz %1 kann nicht angezeigt werden: Ihr gemeinsamer Block kann nicht angelegt werden. Sie bleibt angeheftet und erscheint beim nächsten Start, der ihren Block anlegen kann.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Their shared blocks cannot be made. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Diese Haftnotizen können nicht angezeigt werden: %1. Ihre gemeinsamen Blöcke können nicht angelegt werden. Sie bleiben angeheftet und erscheinen beim nächsten Start, der ihre Blöcke anlegen kann.</translation>
    </message>
</context>
<context>
    <name>ZcNoteManager</name>
    <message>
        <source>Remove diary entry</source>
        <translation>Tagebucheintrag entfernen</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Notiz entfernen</translation>
    </message>
    <message>
        <source>You are sure to remove &quot;%1&quot; entry?</source>
        <translation>Den Eintrag „%1“ wirklich entfernen?</translation>
    </message>
    <message>
        <source>Its editor is open; your changes there will be lost.</source>
        <translation>Sein Editor ist geöffnet; die Änderungen darin gehen verloren.</translation>
    </message>
</context>
<context>
    <name>ZcNoteSettingsDialog</name>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Pin to desktop</source>
        <translation>An den Desktop heften</translation>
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
        <source>Add diary entry</source>
        <translation>Tagebucheintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Edit diary entry</source>
        <translation>Tagebucheintrag bearbeiten</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Notiz bearbeiten</translation>
    </message>
    <message>
        <source>Wrong note title</source>
        <translation>Falscher Notiztitel</translation>
    </message>
    <message>
        <source>You specify wrong title for note. Select another one.</source>
        <translation>Der Titel der Notiz ist ungültig. Bitte einen anderen wählen.</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeModel</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Excerpt</source>
        <translation>Auszug</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeView</name>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>ZcNotesWidget</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add new note or diary entry</source>
        <translation>Neue Notiz oder neuen Tagebucheintrag hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove selected entry</source>
        <translation>Ausgewählten Eintrag entfernen</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Notizen anzeigen</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Tagebuch</translation>
    </message>
    <message>
        <source>Show diary entries</source>
        <translation>Tagebucheinträge anzeigen</translation>
    </message>
    <message>
        <source>Add diary entry...</source>
        <translation>Tagebucheintrag hinzufügen...</translation>
    </message>
    <message>
        <source>Add new diary entry</source>
        <translation>Neuen Tagebucheintrag hinzufügen</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Notiz hinzufügen...</translation>
    </message>
    <message>
        <source>Add new note</source>
        <translation>Neue Notiz hinzufügen</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Los</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Tags: &quot;%1&quot;</source>
        <translation>Schlagwörter: „%1“</translation>
    </message>
    <message>
        <source>Search string: &quot;%1&quot;</source>
        <translation>Suchbegriff: „%1“</translation>
    </message>
    <message numerus="yes">
        <source>Found %n entry(ies).</source>
        <translation>
            <numerusform>%n Eintrag gefunden.</numerusform>
            <numerusform>%n Einträge gefunden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZcRichTextEditorWidget</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Durchgestrichen</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Einrücken</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Ausrücken</translation>
    </message>
    <message>
        <source>Ordered list</source>
        <translation>Nummerierte Liste</translation>
    </message>
    <message>
        <source>Unordered list</source>
        <translation>Aufzählung</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Absatz</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Tiefgestellt</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Hochgestellt</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Bild einfügen</translation>
    </message>
    <message>
        <source>   Font:   </source>
        <translation>   Schrift:   </translation>
    </message>
    <message>
        <source>   Size:   </source>
        <translation>   Größe:   </translation>
    </message>
    <message>
        <source>   Text:   </source>
        <translation>   Text:   </translation>
    </message>
    <message>
        <source>   Brush:   </source>
        <translation>   Hintergrund:   </translation>
    </message>
</context>
<context>
    <name>ZcTagTreeModel</name>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
</context>
<context>
    <name>ZcTodo</name>
    <message>
        <source>To do...</source>
        <translation>Zu erledigen...</translation>
    </message>
</context>
<context>
    <name>ZcTodoCompleteDialog</name>
    <message>
        <source>&lt;b&gt;You are sure to complete selected &quot;todo&quot;?&lt;/b&gt;&lt;br /&gt;After completing &quot;todo&quot; you cannot rename it, remove it or change its priority.</source>
        <translation>&lt;b&gt;Die ausgewählte „Aufgabe“ wirklich abschließen?&lt;/b&gt;&lt;br /&gt;Eine abgeschlossene „Aufgabe“ kann nicht mehr umbenannt, entfernt oder in ihrer Priorität geändert werden.</translation>
    </message>
    <message>
        <source>Comments on complete:</source>
        <translation>Kommentar zum Abschluss:</translation>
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
        <source>Complete todo: &quot;%1&quot;</source>
        <translation>Aufgabe abschließen: „%1“</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeModel</name>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeView</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Auf morgen verschieben</translation>
    </message>
    <message>
        <source>No comments</source>
        <translation>Kein Kommentar</translation>
    </message>
    <message>
        <source>Complete time: %1</source>
        <translation>Abgeschlossen um: %1</translation>
    </message>
</context>
<context>
    <name>ZcTodosWidget</name>
    <message>
        <source>Add todo...</source>
        <translation>Aufgabe hinzufügen...</translation>
    </message>
    <message>
        <source>Add new &quot;todo&quot;</source>
        <translation>Neue „Aufgabe“ hinzufügen</translation>
    </message>
    <message>
        <source>Remove todo</source>
        <translation>Aufgabe entfernen</translation>
    </message>
    <message>
        <source>Remove selected &quot;todo&quot;</source>
        <translation>Ausgewählte „Aufgabe“ entfernen</translation>
    </message>
    <message>
        <source>Edit todo...</source>
        <translation>Aufgabe bearbeiten...</translation>
    </message>
    <message>
        <source>Edit &quot;todo&quot;</source>
        <translation>„Aufgabe“ bearbeiten</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Als erledigt markieren</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Auf morgen verschieben</translation>
    </message>
</context>
</TS>
