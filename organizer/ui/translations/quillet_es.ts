<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ZcInsertImageDialog</name>
    <message>
        <source>Insert image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>In</source>
        <translation>En línea</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Alto</translation>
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
        <source>Select Image</source>
        <translation>Seleccionar imagen</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>Archivos de imagen (*.jpg *.jpeg *.png)</translation>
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
        <translation>La nota adhesiva %1 no se puede mostrar: no queda espacio en «%2» para su bloque compartido. Sigue fijada y se mostrará en el próximo inicio en que haya espacio.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. There is no room in &quot;%2&quot; for their shared blocks. They stay pinned and show at the next start with room.</source>
        <translation>Estas notas adhesivas no se pueden mostrar: %1. No queda espacio en «%2» para sus bloques compartidos. Siguen fijadas y se mostrarán en el próximo inicio en que haya espacio.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: another user holds the name of its shared block in &quot;%2&quot;. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La nota adhesiva %1 no se puede mostrar: otro usuario ocupa el nombre de su bloque compartido en «%2». Sigue fijada y se mostrará en el próximo inicio que pueda crear su bloque.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Another user holds the names of their shared blocks in &quot;%2&quot;. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Estas notas adhesivas no se pueden mostrar: %1. Otro usuario ocupa los nombres de sus bloques compartidos en «%2». Siguen fijadas y se mostrarán en el próximo inicio que pueda crear sus bloques.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: the folder &quot;%2&quot; belongs to another user or is open to others. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La nota adhesiva %1 no se puede mostrar: la carpeta «%2» pertenece a otro usuario o está abierta a otros. Sigue fijada y se mostrará en el próximo inicio que pueda crear su bloque.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. The folder &quot;%2&quot; belongs to another user or is open to others. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Estas notas adhesivas no se pueden mostrar: %1. La carpeta «%2» pertenece a otro usuario o está abierta a otros. Siguen fijadas y se mostrarán en el próximo inicio que pueda crear sus bloques.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: its shared block cannot be made. It stays pinned and shows at the next start that can make its block.</source>
        <translation>La nota adhesiva %1 no se puede mostrar: su bloque compartido no se puede crear. Sigue fijada y se mostrará en el próximo inicio que pueda crear su bloque.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Their shared blocks cannot be made. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Estas notas adhesivas no se pueden mostrar: %1. Sus bloques compartidos no se pueden crear. Siguen fijadas y se mostrarán en el próximo inicio que pueda crear sus bloques.</translation>
    </message>
</context>
<context>
    <name>ZcNoteManager</name>
    <message>
        <source>Remove diary entry</source>
        <translation>Eliminar entrada de diario</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Eliminar nota</translation>
    </message>
    <message>
        <source>You are sure to remove &quot;%1&quot; entry?</source>
        <translation>¿Seguro que desea eliminar la entrada «%1»?</translation>
    </message>
    <message>
        <source>Its editor is open; your changes there will be lost.</source>
        <translation>Su editor está abierto; los cambios hechos allí se perderán.</translation>
    </message>
</context>
<context>
    <name>ZcNoteSettingsDialog</name>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Pin to desktop</source>
        <translation>Fijar en el escritorio</translation>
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
        <source>Add diary entry</source>
        <translation>Añadir entrada de diario</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Añadir nota</translation>
    </message>
    <message>
        <source>Edit diary entry</source>
        <translation>Editar entrada de diario</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Editar nota</translation>
    </message>
    <message>
        <source>Wrong note title</source>
        <translation>Título de nota incorrecto</translation>
    </message>
    <message>
        <source>You specify wrong title for note. Select another one.</source>
        <translation>El título de la nota no es válido. Elija otro.</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeModel</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Excerpt</source>
        <translation>Extracto</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeView</name>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>ZcNotesWidget</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add new note or diary entry</source>
        <translation>Añadir una nueva nota o entrada de diario</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Remove selected entry</source>
        <translation>Eliminar la entrada seleccionada</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Editar entrada</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Mostrar notas</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Diario</translation>
    </message>
    <message>
        <source>Show diary entries</source>
        <translation>Mostrar entradas de diario</translation>
    </message>
    <message>
        <source>Add diary entry...</source>
        <translation>Añadir entrada de diario...</translation>
    </message>
    <message>
        <source>Add new diary entry</source>
        <translation>Añadir una nueva entrada de diario</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Añadir nota...</translation>
    </message>
    <message>
        <source>Add new note</source>
        <translation>Añadir una nueva nota</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Tags: &quot;%1&quot;</source>
        <translation>Etiquetas: «%1»</translation>
    </message>
    <message>
        <source>Search string: &quot;%1&quot;</source>
        <translation>Texto buscado: «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Found %n entry(ies).</source>
        <translation>
            <numerusform>Se encontró %n entrada.</numerusform>
            <numerusform>Se encontraron %n entradas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZcRichTextEditorWidget</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Tachado</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Alinear a la izquierda</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>Centrar</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Alinear a la derecha</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Aumentar sangría</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Reducir sangría</translation>
    </message>
    <message>
        <source>Ordered list</source>
        <translation>Lista numerada</translation>
    </message>
    <message>
        <source>Unordered list</source>
        <translation>Lista con viñetas</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Párrafo</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Subíndice</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Superíndice</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Insertar imagen</translation>
    </message>
    <message>
        <source>   Font:   </source>
        <translation>   Fuente:   </translation>
    </message>
    <message>
        <source>   Size:   </source>
        <translation>   Tamaño:   </translation>
    </message>
    <message>
        <source>   Text:   </source>
        <translation>   Texto:   </translation>
    </message>
    <message>
        <source>   Brush:   </source>
        <translation>   Fondo:   </translation>
    </message>
</context>
<context>
    <name>ZcTagTreeModel</name>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
</context>
<context>
    <name>ZcTodo</name>
    <message>
        <source>To do...</source>
        <translation>Por hacer...</translation>
    </message>
</context>
<context>
    <name>ZcTodoCompleteDialog</name>
    <message>
        <source>&lt;b&gt;You are sure to complete selected &quot;todo&quot;?&lt;/b&gt;&lt;br /&gt;After completing &quot;todo&quot; you cannot rename it, remove it or change its priority.</source>
        <translation>&lt;b&gt;¿Seguro que desea completar la «tarea» seleccionada?&lt;/b&gt;&lt;br /&gt;Una vez completada, la «tarea» no se puede renombrar, eliminar ni cambiar de prioridad.</translation>
    </message>
    <message>
        <source>Comments on complete:</source>
        <translation>Comentario al completar:</translation>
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
        <source>Complete todo: &quot;%1&quot;</source>
        <translation>Completar tarea: «%1»</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeModel</name>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Tarea</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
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
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renombrar...</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Aplazar a mañana</translation>
    </message>
    <message>
        <source>No comments</source>
        <translation>Sin comentarios</translation>
    </message>
    <message>
        <source>Complete time: %1</source>
        <translation>Completada a las: %1</translation>
    </message>
</context>
<context>
    <name>ZcTodosWidget</name>
    <message>
        <source>Add todo...</source>
        <translation>Añadir tarea...</translation>
    </message>
    <message>
        <source>Add new &quot;todo&quot;</source>
        <translation>Añadir una nueva «tarea»</translation>
    </message>
    <message>
        <source>Remove todo</source>
        <translation>Eliminar tarea</translation>
    </message>
    <message>
        <source>Remove selected &quot;todo&quot;</source>
        <translation>Eliminar la «tarea» seleccionada</translation>
    </message>
    <message>
        <source>Edit todo...</source>
        <translation>Editar tarea...</translation>
    </message>
    <message>
        <source>Edit &quot;todo&quot;</source>
        <translation>Editar «tarea»</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Marcar como completada</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Aplazar a mañana</translation>
    </message>
</context>
</TS>
