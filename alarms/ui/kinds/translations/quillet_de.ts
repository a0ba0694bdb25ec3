<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ZaDateTimeAlarm</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
</context>
<context>
    <name>ZcOnceAlarm</name>
    <message>
        <source>Date: </source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Uhrzeit: </translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Automatisch löschen</translation>
    </message>
</context>
<context>
    <name>ZaWindowedAlarm</name>
    <message>
        <source> Time: </source>
        <translation> Uhrzeit: </translation>
    </message>
    <message>
        <source>The alarm should be active only during this time</source>
        <translation>Der Alarm ist nur in dieser Zeit aktiv</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Nach</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Vor</translation>
    </message>
</context>
<context>
    <name>ZcHourlyAlarm</name>
    <message>
        <source>Minutes after the hour</source>
        <translation>Minuten nach der vollen Stunde</translation>
    </message>
    <message>
        <source>Minutes after the hour: </source>
        <translation>Minuten nach der vollen Stunde: </translation>
    </message>
</context>
<context>
    <name>ZcPeriodicAlarm</name>
    <message>
        <source>Step (minutes)</source>
        <translation>Schritt (Minuten)</translation>
    </message>
    <message>
        <source>Step (minutes): </source>
        <translation>Schritt (Minuten): </translation>
    </message>
</context>
<context>
    <name>ZcDailyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Uhrzeit: </translation>
    </message>
    <message>
        <source>Days: </source>
        <translation>Tage: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Days of week</source>
        <translation>Wochentage</translation>
    </message>
</context>
<context>
    <name>ZcWeeklyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Uhrzeit: </translation>
    </message>
    <message>
        <source>Day of week: </source>
        <translation>Wochentag: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Wochentag</translation>
    </message>
</context>
<context>
    <name>ZcMonthlyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Uhrzeit: </translation>
    </message>
    <message>
        <source>Day of month: </source>
        <translation>Tag des Monats: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Tag des Monats</translation>
    </message>
</context>
<context>
    <name>ZcAnnualyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Uhrzeit: </translation>
    </message>
    <message>
        <source>Day: </source>
        <translation>Tag: </translation>
    </message>
    <message>
        <source>Month: </source>
        <translation>Monat: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
</context>
<context>
    <name>ZcEvent</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
<context>
    <name>ZcReminder</name>
    <message>
        <source>It's time to ...</source>
        <translation>Es ist Zeit für ...</translation>
    </message>
    <message>
        <source>Remind in </source>
        <translation>Erinnern in </translation>
    </message>
    <message>
        <source> min.</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Less than a minute left</source>
        <translation>Weniger als eine Minute</translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Noch etwa %n Minute</numerusform>
            <numerusform>Noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hour(s) left</source>
        <translation>
            <numerusform>Noch etwa %n Stunde</numerusform>
            <numerusform>Noch etwa %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n day(s) left</source>
        <translation>
            <numerusform>Noch etwa %n Tag</numerusform>
            <numerusform>Noch etwa %n Tage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n week(s) left</source>
        <translation>
            <numerusform>Noch etwa %n Woche</numerusform>
            <numerusform>Noch etwa %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Erinnere mich in</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
</context>
    <context>
        <name>ZcBirthday</name>
        <message numerus="yes">
            <source>Turns %n year(s) old today</source>
            <translation>
                <numerusform>Wird heute %n Jahr alt</numerusform>
                <numerusform>Wird heute %n Jahre alt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old tomorrow</source>
            <translation>
                <numerusform>Wird morgen %n Jahr alt</numerusform>
                <numerusform>Wird morgen %n Jahre alt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 days</source>
            <translation>
                <numerusform>Wird in etwa %1 Tagen %n Jahr alt</numerusform>
                <numerusform>Wird in etwa %1 Tagen %n Jahre alt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 months</source>
            <translation>
                <numerusform>Wird in etwa %1 Monaten %n Jahr alt</numerusform>
                <numerusform>Wird in etwa %1 Monaten %n Jahre alt</numerusform>
            </translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Datum</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-Mail</translation>
        </message>
        <message>
            <source>Gravatar</source>
            <translation>Gravatar</translation>
        </message>
        <message>
            <source>Custom avatar</source>
            <translation>Eigener Avatar</translation>
        </message>
        <message>
            <source>Not after today</source>
            <translation>Kein Datum nach heute</translation>
        </message>
    </context>
</TS>
