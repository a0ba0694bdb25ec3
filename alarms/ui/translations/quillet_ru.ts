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
        <name>ZcAlarmTreeView</name>
        <message>
            <source>Settings...</source>
            <translation>Параметры...</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Удалить</translation>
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
</TS>
