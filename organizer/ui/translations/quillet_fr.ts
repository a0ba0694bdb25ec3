<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZcInsertImageDialog</name>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Dans le texte</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Choisir une image</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>Images (*.jpg *.jpeg *.png)</translation>
    </message>
</context>
<context>
    <name>ZcNoteGadget</name>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a sticky note&apos;s title in a message</comment>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: there is no room in &quot;%2&quot; for its shared block. It stays pinned and shows at the next start with room.</source>
        <translation>La note adhésive %1 ne peut pas être affichée : il n&apos;y a plus de place dans « %2 » pour son bloc partagé. Elle reste épinglée et s&apos;affichera au prochain démarrage où il y aura de la place.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. There is no room in &quot;%2&quot; for their shared blocks. They stay pinned and show at the next start with room.</source>
        <translation>Ces notes adhésives ne peuvent pas être affichées : %1. Il n&apos;y a plus de place dans « %2 » pour leurs blocs partagés. Elles restent épinglées et s&apos;afficheront au prochain démarrage où il y aura de la place.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: another user holds the name of its shared block in &quot;%2&quot;. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La note adhésive %1 ne peut pas être affichée : un autre utilisateur détient le nom de son bloc partagé dans « %2 ». Elle reste épinglée et s&apos;affichera au prochain démarrage qui pourra créer son bloc.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Another user holds the names of their shared blocks in &quot;%2&quot;. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Ces notes adhésives ne peuvent pas être affichées : %1. Un autre utilisateur détient les noms de leurs blocs partagés dans « %2 ». Elles restent épinglées et s&apos;afficheront au prochain démarrage qui pourra créer leurs blocs.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: the folder &quot;%2&quot; belongs to another user or is open to others. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La note adhésive %1 ne peut pas être affichée : le dossier « %2 » appartient à un autre utilisateur ou est ouvert aux autres. Elle reste épinglée et s&apos;affichera au prochain démarrage qui pourra créer son bloc.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. The folder &quot;%2&quot; belongs to another user or is open to others. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Ces notes adhésives ne peuvent pas être affichées : %1. Le dossier « %2 » appartient à un autre utilisateur ou est ouvert aux autres. Elles restent épinglées et s&apos;afficheront au prochain démarrage qui pourra créer leurs blocs.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: its shared block cannot be made. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La note adhésive %1 ne peut pas être affichée : son bloc partagé ne peut pas être créé. Elle reste épinglée et s&apos;affichera au prochain démarrage qui pourra créer son bloc.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Their shared blocks cannot be made. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Ces notes adhésives ne peuvent pas être affichées : %1. Leurs blocs partagés ne peuvent pas être créés. Elles restent épinglées et s&apos;afficheront au prochain démarrage qui pourra créer leurs blocs.</translation>
    </message>
</context>
<context>
    <name>ZcNoteManager</name>
    <message>
        <source>Remove diary entry</source>
        <translation>Supprimer l&apos;entrée de journal</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Supprimer la note</translation>
    </message>
    <message>
        <source>You are sure to remove &quot;%1&quot; entry?</source>
        <translation>Voulez-vous vraiment supprimer l&apos;entrée « %1 » ?</translation>
    </message>
    <message>
        <source>Its editor is open; your changes there will be lost.</source>
        <translation>Son éditeur est ouvert ; les modifications faites dans celui-ci seront perdues.</translation>
    </message>
</context>
<context>
    <name>ZcNoteSettingsDialog</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <source>Pin to desktop</source>
        <translation>Épingler sur le bureau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Add diary entry</source>
        <translation>Ajouter une entrée de journal</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Ajouter une note</translation>
    </message>
    <message>
        <source>Edit diary entry</source>
        <translation>Modifier l&apos;entrée de journal</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Modifier la note</translation>
    </message>
    <message>
        <source>Wrong note title</source>
        <translation>Titre de note incorrect</translation>
    </message>
    <message>
        <source>You specify wrong title for note. Select another one.</source>
        <translation>Le titre de la note est incorrect. Choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeModel</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Excerpt</source>
        <translation>Extrait</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeView</name>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>ZcNotesWidget</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add new note or diary entry</source>
        <translation>Ajouter une nouvelle note ou entrée de journal</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Remove selected entry</source>
        <translation>Supprimer l&apos;entrée sélectionnée</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Modifier l&apos;entrée</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Afficher les notes</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Show diary entries</source>
        <translation>Afficher les entrées de journal</translation>
    </message>
    <message>
        <source>Add diary entry...</source>
        <translation>Ajouter une entrée de journal...</translation>
    </message>
    <message>
        <source>Add new diary entry</source>
        <translation>Ajouter une nouvelle entrée de journal</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Ajouter une note...</translation>
    </message>
    <message>
        <source>Add new note</source>
        <translation>Ajouter une nouvelle note</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source>Tags: &quot;%1&quot;</source>
        <translation>Étiquettes : « %1 »</translation>
    </message>
    <message>
        <source>Search string: &quot;%1&quot;</source>
        <translation>Recherche : « %1 »</translation>
    </message>
    <message numerus="yes">
        <source>Found %n entry(ies).</source>
        <translation>
            <numerusform>%n entrée trouvée.</numerusform>
            <numerusform>%n entrées trouvées.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZcRichTextEditorWidget</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Barré</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justifier</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Augmenter le retrait</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Diminuer le retrait</translation>
    </message>
    <message>
        <source>Ordered list</source>
        <translation>Liste numérotée</translation>
    </message>
    <message>
        <source>Unordered list</source>
        <translation>Liste à puces</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Exposant</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insérer une image</translation>
    </message>
    <message>
        <source>   Font:   </source>
        <translation>   Police :   </translation>
    </message>
    <message>
        <source>   Size:   </source>
        <translation>   Taille :   </translation>
    </message>
    <message>
        <source>   Text:   </source>
        <translation>   Texte :   </translation>
    </message>
    <message>
        <source>   Brush:   </source>
        <translation>   Fond :   </translation>
    </message>
</context>
<context>
    <name>ZcTagTreeModel</name>
    <message>
        <source>Tags</source>
        <translation>Étiquettes</translation>
    </message>
</context>
<context>
    <name>ZcTodo</name>
    <message>
        <source>To do...</source>
        <translation>À faire...</translation>
    </message>
</context>
<context>
    <name>ZcTodoCompleteDialog</name>
    <message>
        <source>&lt;b&gt;You are sure to complete selected &quot;todo&quot;?&lt;/b&gt;&lt;br /&gt;After completing &quot;todo&quot; you cannot rename it, remove it or change its priority.</source>
        <translation>&lt;b&gt;Voulez-vous vraiment terminer la « tâche » sélectionnée ?&lt;/b&gt;&lt;br /&gt;Une fois terminée, la « tâche » ne peut plus être renommée, supprimée ni changer de priorité.</translation>
    </message>
    <message>
        <source>Comments on complete:</source>
        <translation>Commentaire de fin :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Complete todo: &quot;%1&quot;</source>
        <translation>Terminer la tâche : « %1 »</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeModel</name>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Tâche</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeView</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Priorité</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Reporter à demain</translation>
    </message>
    <message>
        <source>No comments</source>
        <translation>Aucun commentaire</translation>
    </message>
    <message>
        <source>Complete time: %1</source>
        <translation>Terminée à : %1</translation>
    </message>
</context>
<context>
    <name>ZcTodosWidget</name>
    <message>
        <source>Add todo...</source>
        <translation>Ajouter une tâche...</translation>
    </message>
    <message>
        <source>Add new &quot;todo&quot;</source>
        <translation>Ajouter une nouvelle « tâche »</translation>
    </message>
    <message>
        <source>Remove todo</source>
        <translation>Supprimer la tâche</translation>
    </message>
    <message>
        <source>Remove selected &quot;todo&quot;</source>
        <translation>Supprimer la « tâche » sélectionnée</translation>
    </message>
    <message>
        <source>Edit todo...</source>
        <translation>Modifier la tâche...</translation>
    </message>
    <message>
        <source>Edit &quot;todo&quot;</source>
        <translation>Modifier la « tâche »</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Marquer comme terminée</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Reporter à demain</translation>
    </message>
</context>
</TS>
