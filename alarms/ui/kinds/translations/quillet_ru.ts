<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ZaDateTimeAlarm</name>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
</context>
<context>
    <name>ZcOnceAlarm</name>
    <message>
        <source>Date: </source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Удалить после срабатывания</translation>
    </message>
</context>
<context>
    <name>ZaWindowedAlarm</name>
    <message>
        <source> Time: </source>
        <translation> Время: </translation>
    </message>
    <message>
        <source>The alarm should be active only during this time</source>
        <translation>Будильник активен только в это время</translation>
    </message>
    <message>
        <source>After</source>
        <translation>После</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>До</translation>
    </message>
</context>
<context>
    <name>ZcHourlyAlarm</name>
    <message>
        <source>Minutes after the hour</source>
        <translation>Минут после начала часа</translation>
    </message>
    <message>
        <source>Minutes after the hour: </source>
        <translation>Минут после начала часа: </translation>
    </message>
</context>
<context>
    <name>ZcPeriodicAlarm</name>
    <message>
        <source>Step (minutes)</source>
        <translation>Шаг (минуты)</translation>
    </message>
    <message>
        <source>Step (minutes): </source>
        <translation>Шаг (минуты): </translation>
    </message>
</context>
<context>
    <name>ZcDailyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>Days: </source>
        <translation>Дни: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Days of week</source>
        <translation>Дни недели</translation>
    </message>
</context>
<context>
    <name>ZcWeeklyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>Day of week: </source>
        <translation>День недели: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>День недели</translation>
    </message>
</context>
<context>
    <name>ZcMonthlyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>Day of month: </source>
        <translation>День месяца: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>День месяца</translation>
    </message>
</context>
<context>
    <name>ZcAnnualyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Время: </translation>
    </message>
    <message>
        <source>Day: </source>
        <translation>День: </translation>
    </message>
    <message>
        <source>Month: </source>
        <translation>Месяц: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>День</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
</context>
<context>
    <name>ZcEvent</name>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
<context>
    <name>ZcReminder</name>
    <message>
        <source>It's time to ...</source>
        <translation>Пора ...</translation>
    </message>
    <message>
        <source>Remind in </source>
        <translation>Напомнить через </translation>
    </message>
    <message>
        <source> min.</source>
        <translation> мин.</translation>
    </message>
    <message>
        <source>Less than a minute left</source>
        <translation>Осталось меньше минуты</translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Осталась примерно %n минута</numerusform>
            <numerusform>Осталось примерно %n минуты</numerusform>
            <numerusform>Осталось примерно %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hour(s) left</source>
        <translation>
            <numerusform>Остался примерно %n час</numerusform>
            <numerusform>Осталось примерно %n часа</numerusform>
            <numerusform>Осталось примерно %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n day(s) left</source>
        <translation>
            <numerusform>Остался примерно %n день</numerusform>
            <numerusform>Осталось примерно %n дня</numerusform>
            <numerusform>Осталось примерно %n дней</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n week(s) left</source>
        <translation>
            <numerusform>Осталась примерно %n неделя</numerusform>
            <numerusform>Осталось примерно %n недели</numerusform>
            <numerusform>Осталось примерно %n недель</numerusform>
        </translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Напомнить через</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
</context>
    <context>
        <name>ZcBirthday</name>
        <message numerus="yes">
            <source>Turns %n year(s) old today</source>
            <translation>
                <numerusform>Сегодня исполняется %n год</numerusform>
                <numerusform>Сегодня исполняется %n года</numerusform>
                <numerusform>Сегодня исполняется %n лет</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old tomorrow</source>
            <translation>
                <numerusform>Завтра исполняется %n год</numerusform>
                <numerusform>Завтра исполняется %n года</numerusform>
                <numerusform>Завтра исполняется %n лет</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 days</source>
            <translation>
                <numerusform>Примерно через %1 дн. исполняется %n год</numerusform>
                <numerusform>Примерно через %1 дн. исполняется %n года</numerusform>
                <numerusform>Примерно через %1 дн. исполняется %n лет</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 months</source>
            <translation>
                <numerusform>Примерно через %1 мес. исполняется %n год</numerusform>
                <numerusform>Примерно через %1 мес. исполняется %n года</numerusform>
                <numerusform>Примерно через %1 мес. исполняется %n лет</numerusform>
            </translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Дата</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Gravatar</source>
            <translation>Gravatar</translation>
        </message>
        <message>
            <source>Custom avatar</source>
            <translation>Свой аватар</translation>
        </message>
        <message>
            <source>Not after today</source>
            <translation>Не позже сегодняшнего дня</translation>
        </message>
    </context>
</TS>
