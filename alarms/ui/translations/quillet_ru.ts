<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Однократный будильник</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Ежечасный будильник</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Ежедневный будильник</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Еженедельный будильник</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Ежемесячный будильник</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Ежегодный будильник</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Периодический будильник</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>День рождения</translation>
    </message>
</context>
<context>
    <name>ZaTask</name>
    <message>
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Выполнение</translation>
    </message>
</context>
<context>
    <name>ZcAlarmManager</name>
    <message>
        <source>Alarms</source>
        <translation>Будильники</translation>
    </message>
    <message>
        <source>The alarm "%1" could not be read. It was left as it is and will not ring.</source>
        <translation>Не удалось прочитать будильник «%1». Он оставлен как есть и не прозвенит.</translation>
    </message>
</context>
<context>
    <name>ZcAlarmInstance</name>
    <message>
        <source>Event: %1</source>
        <translation>Событие: %1</translation>
    </message>
    <message>
        <source>Birthday: %1</source>
        <translation>День рождения: %1</translation>
    </message>
</context>
<context>
    <name>ZcExecuteProgramTask</name>
    <message>
        <source>Open application or document</source>
        <translation>Открыть приложение или документ</translation>
    </message>
    <message>
        <source>Can&apos;t open application or document</source>
        <translation>Не удаётся открыть приложение или документ</translation>
    </message>
    <message>
        <source>The alarm&apos;s program or document %1 cannot be opened.</source>
        <translation>Не удаётся открыть программу или документ %1 будильника.</translation>
    </message>
    <message>
        <source>Its start did not finish within %1 seconds.</source>
        <translation>Его запуск не завершился в течение %1 секунд.</translation>
    </message>
</context>
<context>
    <name>ZcExecuteScriptTask</name>
    <message>
        <source>Script error</source>
        <translation>Ошибка сценария</translation>
    </message>
    <message>
        <source>Execute batch script</source>
        <translation>Выполнить пакетный сценарий</translation>
    </message>
    <message>
        <source>Can&apos;t save script output</source>
        <translation>Не удаётся сохранить вывод скрипта</translation>
    </message>
    <message>
        <source>The script&apos;s output file %1 cannot be written.</source>
        <translation>Невозможно записать файл вывода скрипта %1.</translation>
    </message>
    <message>
        <source>The script could not be written in the folder %1.</source>
        <translation>Не удалось записать сценарий в папку %1.</translation>
    </message>
</context>
<context>
    <name>ZcLockWorkstationTask</name>
    <message>
        <source>Locks the workstation&apos;s display</source>
        <translation>Блокировать экран компьютера</translation>
    </message>
    <message>
        <source>Locking a workstation protects it from unauthorized use</source>
        <translation>Блокировка компьютера защищает его от несанкционированного использования</translation>
    </message>
</context>
<context>
    <name>ZcLogOffSystemTask</name>
    <message>
        <source>Log off user</source>
        <translation>Выход из системы</translation>
    </message>
    <message>
        <source>Log off user from system</source>
        <translation>Завершить сеанс пользователя</translation>
    </message>
</context>
<context>
    <name>ZcMessageBoxTask</name>
    <message>
        <source>Show message box</source>
        <translation>Показать окно сообщения</translation>
    </message>
    <message>
        <source>Show message box with your description of alert</source>
        <translation>Показать окно сообщения с вашим описанием события</translation>
    </message>
</context>
<context>
    <name>ZcMessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Сообщение</translation>
    </message>
    <message>
        <source>Snooze! (10 min)</source>
        <translation>Отложить! (10 мин)</translation>
    </message>
    <message>
        <source>Snooze! (5 min)</source>
        <translation>Отложить! (5 мин)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>ZcMessageEditDialog</name>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Аватар</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Popup color</source>
        <translation>Цвет окна</translation>
    </message>
    <message>
        <source>Hide after mouse move</source>
        <translation>Скрывать при движении мыши</translation>
    </message>
    <message>
        <source>Hide after mouse click</source>
        <translation>Скрывать после щелчка мышью</translation>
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
        <source>Alarm!</source>
        <translation>Будильник!</translation>
    </message>
    <message>
        <source>Don&apos;t forget about...</source>
        <translation>Не забудьте о...</translation>
    </message>
    <message>
        <source>Popup settings</source>
        <translation>Параметры уведомления</translation>
    </message>
    <message>
        <source>Message settings</source>
        <translation>Параметры сообщения</translation>
    </message>
</context>
<context>
    <name>ZcPhononSoundPlayer</name>
    <message>
        <source>Its copy to play could not be written in %1: that folder is full or cannot be written.</source>
        <translation>Не удалось записать копию для воспроизведения в %1: папка заполнена или недоступна для записи.</translation>
    </message>
    <message>
        <source>Its copy to play could not be made: too many files are open.</source>
        <translation>Не удалось создать копию для воспроизведения: открыто слишком много файлов.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier read yet.</source>
        <translation>Файловая система %1 ещё не ответила на предыдущее чтение.</translation>
    </message>
    <message>
        <source>Too many reads of files wait on its file system.</source>
        <translation>Слишком много чтений файлов ожидают ответа её файловой системы.</translation>
    </message>
    <message>
        <source>Sound copies already take %1 MB, the most kept at once.</source>
        <translation>Копии звуков уже занимают %1 МБ — больше одновременно не хранится.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Файл не ответил в течение %1 секунд.</translation>
    </message>
    <message>
        <source>It did not start within %1 seconds: it may not be a sound, or no sound output is there.</source>
        <translation>Воспроизведение не началось в течение %1 секунд: возможно, это не звук или нет звукового вывода.</translation>
    </message>
    <message>
        <source>There is no sound back-end.</source>
        <translation>Нет звуковой подсистемы.</translation>
    </message>
    <message>
        <source>It is missing or is not a regular file.</source>
        <translation>Файл отсутствует или не является обычным файлом.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Путь к нему образует петлю символических ссылок.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Файл больше %1 МБ.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Файл не удалось прочитать.</translation>
    </message>
    <message>
        <source>It is not a sound that can be played.</source>
        <translation>Это не звук, который можно воспроизвести.</translation>
    </message>
</context>
<context>
    <name>ZcPlaySoundTask</name>
    <message>
        <source>Play a sound</source>
        <translation>Воспроизвести звук</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Не удаётся воспроизвести звук</translation>
    </message>
    <message>
        <source>The alarm&apos;s sound %1 cannot be played.</source>
        <translation>Звук будильника %1 не может быть воспроизведён.</translation>
    </message>
</context>
<context>
    <name>ZcPopupBoxTask</name>
    <message>
        <source>Show popup notification</source>
        <translation>Показать всплывающее уведомление</translation>
    </message>
    <message>
        <source>Show popup notification message box with your description of alert</source>
        <translation>Показать всплывающее уведомление с вашим описанием события</translation>
    </message>
</context>
<context>
    <name>ZcProgramEditDialog</name>
    <message>
        <source>Application (document) settings</source>
        <translation>Параметры приложения (документа)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Execute options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Window style</source>
        <translation>Вид окна</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Развёрнутое</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Свёрнутое</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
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
        <source>Select File to Open</source>
        <translation>Выберите файл для открытия</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>ZcRestartSystemTask</name>
    <message>
        <source>Restart system</source>
        <translation>Перезагрузить систему</translation>
    </message>
</context>
<context>
    <name>ZcScriptEditDialog</name>
    <message>
        <source>Script settings</source>
        <translation>Параметры сценария</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Save script output</source>
        <translation>Сохранять вывод сценария</translation>
    </message>
    <message>
        <source>Wait for script finished</source>
        <translation>Ждать завершения сценария</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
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
        <source>Save Output to File</source>
        <translation>Сохранить вывод в файл</translation>
    </message>
    <message>
        <source>Log Files (*.out *.log *.txt)</source>
        <translation>Файлы журнала (*.out *.log *.txt)</translation>
    </message>
    <message>
        <source>Wrong output file</source>
        <translation>Неверный файл вывода</translation>
    </message>
    <message>
        <source>Please select the file for the script&apos;s output to continue.</source>
        <translation>Выберите файл для вывода сценария, чтобы продолжить.</translation>
    </message>
</context>
<context>
    <name>ZcShutdownSystemTask</name>
    <message>
        <source>Shutdown system</source>
        <translation>Выключить компьютер</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Пропущенные будильники</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Некоторые будильники были пропущены. Выберите будильники, задачи которых нужно выполнить.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Пропущенные дата и время</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Пропустить все</translation>
    </message>
</context>
<context>
    <name>ZcSoundEditDialog</name>
    <message>
        <source>Sound settings</source>
        <translation>Параметры звука</translation>
    </message>
    <message>
        <source>Play the system beep</source>
        <translation>Системный сигнал</translation>
    </message>
    <message>
        <source>Play predefined sound</source>
        <translation>Воспроизвести готовый звук</translation>
    </message>
    <message>
        <source>Play custom music or sound</source>
        <translation>Воспроизвести свою музыку или звук</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Loop sound</source>
        <translation>Повторить звук</translation>
    </message>
    <message>
        <source>times</source>
        <translation>раз</translation>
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
        <source>Select Sound</source>
        <translation>Выберите звук</translation>
    </message>
    <message>
        <source>Sound Files (*.mp3 *.wma *.wav *.ogg)</source>
        <translation>Звуковые файлы (*.mp3 *.wma *.wav *.ogg)</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Неверный звук</translation>
    </message>
    <message>
        <source>Please select sound to continue.</source>
        <translation>Выберите звук, чтобы продолжить.</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Не удаётся воспроизвести звук</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <translation>%1 не может быть воспроизведён.</translation>
    </message>
</context>
    <context>
        <name>ZcAlarmSettingsDialog</name>
        <message>
            <source>General</source>
            <translation>Общие</translation>
        </message>
        <message>
            <source>Tasks</source>
            <translation>Задачи</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Параметры</translation>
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
            <source>Event settings:</source>
            <translation>Параметры события:</translation>
        </message>
        <message>
            <source>Add event</source>
            <translation>Добавить событие</translation>
        </message>
        <message>
            <source>Reminder settings</source>
            <translation>Параметры напоминания</translation>
        </message>
        <message>
            <source>Add reminder</source>
            <translation>Добавить напоминание</translation>
        </message>
        <message>
            <source>Birthday settings:</source>
            <translation>Параметры дня рождения:</translation>
        </message>
        <message>
            <source>Add birthday</source>
            <translation>Добавить день рождения</translation>
        </message>
        <message>
            <source>Alarm settings:</source>
            <translation>Параметры будильника:</translation>
        </message>
        <message>
            <source>Add alarm</source>
            <translation>Добавить будильник</translation>
        </message>
        <message>
            <source>Wrong alarm name</source>
            <translation>Неверное имя будильника</translation>
        </message>
        <message>
            <source>You specify wrong name for alarm. Select another one.</source>
            <translation>Указано неверное имя будильника. Выберите другое.</translation>
        </message>
        <message>
            <source>No description</source>
            <translation>Нет описания</translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) elapsed</source>
            <translation>
                <numerusform>Прошла %n минута</numerusform>
                <numerusform>Прошло %n минуты</numerusform>
                <numerusform>Прошло %n минут</numerusform>
            </translation>
        </message>
        <message>
            <source>Birthday: %1</source>
            <translation>День рождения: %1</translation>
        </message>
        <message>
            <source>Task restriction</source>
            <translation>Ограничение задач</translation>
        </message>
        <message>
            <source>Multiple tasks of this type are not allowed!</source>
            <translation>Несколько задач этого типа не допускаются!</translation>
        </message>
        <message>
            <source>Alarm too large</source>
            <translation>Будильник слишком велик</translation>
        </message>
        <message>
            <source>The alarm holds more than can be stored: remove tasks, or shorten their texts or pictures.</source>
            <translation>Будильник содержит больше, чем можно сохранить: удалите задачи или сократите их тексты или изображения.</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmTreeModel</name>
        <message>
            <source>Active</source>
            <translation>Вкл.</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Тип</translation>
        </message>
        <message>
            <source>Next alarm</source>
            <translation>Следующий сигнал</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Описание</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Никогда</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmsWidget</name>
        <message>
            <source>Add alarm...</source>
            <translation>Добавить будильник...</translation>
        </message>
        <message>
            <source>Add new alarm</source>
            <translation>Добавить новый будильник</translation>
        </message>
        <message>
            <source>Remove alarm</source>
            <translation>Удалить будильник</translation>
        </message>
        <message>
            <source>Remove selected alarm</source>
            <translation>Удалить выбранный будильник</translation>
        </message>
        <message>
            <source>Alarm settings...</source>
            <translation>Параметры будильника...</translation>
        </message>
        <message>
            <source>Show alarm settings</source>
            <translation>Показать параметры будильника</translation>
        </message>
        <message>
            <source>Add event...</source>
            <translation>Добавить событие...</translation>
        </message>
        <message>
            <source>Add new event</source>
            <translation>Добавить новое событие</translation>
        </message>
        <message>
            <source>Remove event</source>
            <translation>Удалить событие</translation>
        </message>
        <message>
            <source>Remove selected event</source>
            <translation>Удалить выбранное событие</translation>
        </message>
        <message>
            <source>Event settings...</source>
            <translation>Параметры события...</translation>
        </message>
        <message>
            <source>Show event settings</source>
            <translation>Показать параметры события</translation>
        </message>
        <message>
            <source>Add reminder...</source>
            <translation>Добавить напоминание...</translation>
        </message>
        <message>
            <source>Add new reminder</source>
            <translation>Добавить новое напоминание</translation>
        </message>
        <message>
            <source>Remove reminder</source>
            <translation>Удалить напоминание</translation>
        </message>
        <message>
            <source>Remove selected reminder</source>
            <translation>Удалить выбранное напоминание</translation>
        </message>
        <message>
            <source>Reminder settings...</source>
            <translation>Параметры напоминания...</translation>
        </message>
        <message>
            <source>Show reminder settings</source>
            <translation>Показать параметры напоминания</translation>
        </message>
        <message>
            <source>Add birthday...</source>
            <translation>Добавить день рождения...</translation>
        </message>
        <message>
            <source>Add new birthday</source>
            <translation>Добавить новый день рождения</translation>
        </message>
        <message>
            <source>Remove birthday</source>
            <translation>Удалить день рождения</translation>
        </message>
        <message>
            <source>Remove selected birthday</source>
            <translation>Удалить выбранный день рождения</translation>
        </message>
        <message>
            <source>Birthday settings...</source>
            <translation>Параметры дня рождения...</translation>
        </message>
        <message>
            <source>Show birthday settings</source>
            <translation>Показать параметры дня рождения</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>Будильники</translation>
        </message>
        <message>
            <source>Events</source>
            <translation>События</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Напоминания</translation>
        </message>
        <message>
            <source>Birthdays</source>
            <translation>Дни рождения</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Параметры</translation>
        </message>
        <message>
            <source>Disable alarms</source>
            <translation>Отключить будильники</translation>
        </message>
        <message>
            <source>Show skipped alarms</source>
            <translation>Показывать пропущенные будильники</translation>
        </message>
        <message>
            <source>Remind me</source>
            <translation>Напомнить за</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> мин.</translation>
        </message>
        <message>
            <source>before</source>
            <translation>до начала</translation>
        </message>
        <message>
            <source>Remind me two weeks before</source>
            <translation>Напомнить за две недели</translation>
        </message>
        <message>
            <source>Remind me two days before</source>
            <translation>Напомнить за два дня</translation>
        </message>
    </context>
    <context>
        <name>ZcBirthdayTreeModel</name>
        <message>
            <source>Avatar</source>
            <translation>Аватар</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Birthday</source>
            <translation>День рождения</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Описание</translation>
        </message>
    </context>
    <context>
        <name>ZcEventTreeModel</name>
        <message>
            <source>Date</source>
            <translation>Дата</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Время</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>Событие</translation>
        </message>
    </context>
    <context>
        <name>ZcReminderTreeModel</name>
        <message>
            <source>Remind in</source>
            <translation>Напомнить через</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Описание</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> мин.</translation>
        </message>
    </context>
<context>
    <name>TaskFileProblem</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Это не обычный файл.</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not followed.</source>
        <translation>Это символическая ссылка, а по ссылкам переход не выполняется.</translation>
    </message>
    <message>
        <source>It belongs to another user, in a folder that others can write to.</source>
        <translation>Он принадлежит другому пользователю и лежит в папке, куда могут писать другие.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Файл не ответил в течение %1 секунд.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier look yet.</source>
        <translation>Файловая система %1 ещё не ответила на предыдущее обращение.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Путь к нему образует петлю символических ссылок.</translation>
    </message>
    <message>
        <source>Too many looks at files wait on its file system.</source>
        <translation>Слишком много обращений к файлам ожидают ответа её файловой системы.</translation>
    </message>
    <message>
        <source>It could not be opened: %1</source>
        <translation>Не удалось открыть: %1</translation>
    </message>
</context>
</TS>
