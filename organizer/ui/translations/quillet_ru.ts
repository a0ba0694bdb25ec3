<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>ZcInsertImageDialog</name>
    <message>
        <source>Insert image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>Image file</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>In</source>
        <translation>В тексте</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select Image</source>
        <translation>Выбор изображения</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>Изображения (*.jpg *.jpeg *.png)</translation>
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
        <translation>Заметку %1 нельзя показать на рабочем столе: в «%2» нет места для её общего блока. Она остаётся закреплённой и появится при следующем запуске, когда место будет.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. There is no room in &quot;%2&quot; for their shared blocks. They stay pinned and show at the next start with room.</source>
        <translation>Эти заметки нельзя показать на рабочем столе: %1. В «%2» нет места для их общих блоков. Они остаются закреплёнными и появятся при следующем запуске, когда место будет.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: another user holds the name of its shared block in &quot;%2&quot;. It stays pinned and shows at the next start that can make its block.</source>
        <translation>Заметку %1 нельзя показать на рабочем столе: имя её общего блока в «%2» занято другим пользователем. Она остаётся закреплённой и появится при следующем запуске, когда блок удастся создать.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Another user holds the names of their shared blocks in &quot;%2&quot;. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Эти заметки нельзя показать на рабочем столе: %1. Имена их общих блоков в «%2» заняты другим пользователем. Они остаются закреплёнными и появятся при следующем запуске, когда блоки удастся создать.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: the folder &quot;%2&quot; belongs to another user or is open to others. It stays pinned and shows at the next start that can make its block.</source>
        <translation>Заметку %1 нельзя показать на рабочем столе: папка «%2» принадлежит другому пользователю или открыта для других. Она остаётся закреплённой и появится при следующем запуске, когда блок удастся создать.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. The folder &quot;%2&quot; belongs to another user or is open to others. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Эти заметки нельзя показать на рабочем столе: %1. Папка «%2» принадлежит другому пользователю или открыта для других. Они остаются закреплёнными и появятся при следующем запуске, когда блоки удастся создать.</translation>
    </message>
    <message>
        <source>The sticky note %1 cannot be shown: its shared block cannot be made. It stays pinned and shows at the next start that can make its block.</source>
        <translation>Заметку %1 нельзя показать на рабочем столе: её общий блок не удаётся создать. Она остаётся закреплённой и появится при следующем запуске, когда блок удастся создать.</translation>
    </message>
    <message>
        <source>These sticky notes cannot be shown: %1. Their shared blocks cannot be made. They stay pinned and show at the next start that can make their blocks.</source>
        <translation>Эти заметки нельзя показать на рабочем столе: %1. Их общие блоки не удаётся создать. Они остаются закреплёнными и появятся при следующем запуске, когда блоки удастся создать.</translation>
    </message>
</context>
<context>
    <name>ZcNoteManager</name>
    <message>
        <source>Remove diary entry</source>
        <translation>Удалить запись из дневника</translation>
    </message>
    <message>
        <source>Remove note</source>
        <translation>Удалить заметку</translation>
    </message>
    <message>
        <source>You are sure to remove &quot;%1&quot; entry?</source>
        <translation>Вы уверены, что хотите удалить запись «%1»?</translation>
    </message>
    <message>
        <source>Its editor is open; your changes there will be lost.</source>
        <translation>Её редактор открыт; изменения в нём будут потеряны.</translation>
    </message>
</context>
<context>
    <name>ZcNoteSettingsDialog</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Pin to desktop</source>
        <translation>Закрепить на рабочем столе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Add diary entry</source>
        <translation>Добавить запись в дневник</translation>
    </message>
    <message>
        <source>Add note</source>
        <translation>Добавить заметку</translation>
    </message>
    <message>
        <source>Edit diary entry</source>
        <translation>Изменить запись в дневнике</translation>
    </message>
    <message>
        <source>Edit note</source>
        <translation>Изменить заметку</translation>
    </message>
    <message>
        <source>Wrong note title</source>
        <translation>Неверный заголовок заметки</translation>
    </message>
    <message>
        <source>You specify wrong title for note. Select another one.</source>
        <translation>Указан неверный заголовок заметки. Выберите другой.</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeModel</name>
    <message>
        <source>Date &amp; Time</source>
        <translation>Дата и время</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Excerpt</source>
        <translation>Фрагмент</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
</context>
<context>
    <name>ZcNoteTreeView</name>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>ZcNotesWidget</name>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add new note or diary entry</source>
        <translation>Добавить новую заметку или запись в дневник</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Remove selected entry</source>
        <translation>Удалить выбранную запись</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Изменить...</translation>
    </message>
    <message>
        <source>Edit entry</source>
        <translation>Изменить запись</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>Show notes</source>
        <translation>Показать заметки</translation>
    </message>
    <message>
        <source>Diary</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Show diary entries</source>
        <translation>Показать записи дневника</translation>
    </message>
    <message>
        <source>Add diary entry...</source>
        <translation>Добавить запись в дневник...</translation>
    </message>
    <message>
        <source>Add new diary entry</source>
        <translation>Добавить новую запись в дневник</translation>
    </message>
    <message>
        <source>Add note...</source>
        <translation>Добавить заметку...</translation>
    </message>
    <message>
        <source>Add new note</source>
        <translation>Добавить новую заметку</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Tags: &quot;%1&quot;</source>
        <translation>Метки: «%1»</translation>
    </message>
    <message>
        <source>Search string: &quot;%1&quot;</source>
        <translation>Строка поиска: «%1»</translation>
    </message>
    <message numerus="yes">
        <source>Found %n entry(ies).</source>
        <translation>
            <numerusform>Найдена %n запись.</numerusform>
            <numerusform>Найдено %n записи.</numerusform>
            <numerusform>Найдено %n записей.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ZcRichTextEditorWidget</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Подчёркнутый</translation>
    </message>
    <message>
        <source>Strikethrough</source>
        <translation>Зачёркнутый</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>По левому краю</translation>
    </message>
    <message>
        <source>Align center</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>По правому краю</translation>
    </message>
    <message>
        <source>Align justify</source>
        <translation>По ширине</translation>
    </message>
    <message>
        <source>Indent</source>
        <translation>Увеличить отступ</translation>
    </message>
    <message>
        <source>Outdent</source>
        <translation>Уменьшить отступ</translation>
    </message>
    <message>
        <source>Ordered list</source>
        <translation>Нумерованный список</translation>
    </message>
    <message>
        <source>Unordered list</source>
        <translation>Маркированный список</translation>
    </message>
    <message>
        <source>Paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>Подстрочный</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>Надстрочный</translation>
    </message>
    <message>
        <source>Insert image</source>
        <translation>Вставить изображение</translation>
    </message>
    <message>
        <source>   Font:   </source>
        <translation>   Шрифт:   </translation>
    </message>
    <message>
        <source>   Size:   </source>
        <translation>   Размер:   </translation>
    </message>
    <message>
        <source>   Text:   </source>
        <translation>   Текст:   </translation>
    </message>
    <message>
        <source>   Brush:   </source>
        <translation>   Фон:   </translation>
    </message>
</context>
<context>
    <name>ZcTagTreeModel</name>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
</context>
<context>
    <name>ZcTodo</name>
    <message>
        <source>To do...</source>
        <translation>Сделать...</translation>
    </message>
</context>
<context>
    <name>ZcTodoCompleteDialog</name>
    <message>
        <source>&lt;b&gt;You are sure to complete selected &quot;todo&quot;?&lt;/b&gt;&lt;br /&gt;After completing &quot;todo&quot; you cannot rename it, remove it or change its priority.</source>
        <translation>&lt;b&gt;Вы уверены, что хотите завершить выбранное «дело»?&lt;/b&gt;&lt;br /&gt;После завершения «дело» нельзя переименовать, удалить или изменить его приоритет.</translation>
    </message>
    <message>
        <source>Comments on complete:</source>
        <translation>Комментарий к завершению:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Complete todo: &quot;%1&quot;</source>
        <translation>Завершить дело: «%1»</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeModel</name>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Todo</source>
        <translation>Дело</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
</context>
<context>
    <name>ZcTodoContentTreeView</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Переименовать...</translation>
    </message>
    <message>
        <source>Priority</source>
        <translation>Приоритет</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкий</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокий</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Отметить как завершённое</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Отложить на завтра</translation>
    </message>
    <message>
        <source>No comments</source>
        <translation>Без комментариев</translation>
    </message>
    <message>
        <source>Complete time: %1</source>
        <translation>Время завершения: %1</translation>
    </message>
</context>
<context>
    <name>ZcTodosWidget</name>
    <message>
        <source>Add todo...</source>
        <translation>Добавить дело...</translation>
    </message>
    <message>
        <source>Add new &quot;todo&quot;</source>
        <translation>Добавить новое «дело»</translation>
    </message>
    <message>
        <source>Remove todo</source>
        <translation>Удалить дело</translation>
    </message>
    <message>
        <source>Remove selected &quot;todo&quot;</source>
        <translation>Удалить выбранное «дело»</translation>
    </message>
    <message>
        <source>Edit todo...</source>
        <translation>Изменить дело...</translation>
    </message>
    <message>
        <source>Edit &quot;todo&quot;</source>
        <translation>Изменить «дело»</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>Mark as complete</source>
        <translation>Отметить как завершённое</translation>
    </message>
    <message>
        <source>Postpone for tomorrow</source>
        <translation>Отложить на завтра</translation>
    </message>
</context>
</TS>
