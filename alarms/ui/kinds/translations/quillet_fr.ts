<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZaDateTimeAlarm</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
</context>
<context>
    <name>ZcOnceAlarm</name>
    <message>
        <source>Date: </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Suppression automatique</translation>
    </message>
</context>
<context>
    <name>ZaWindowedAlarm</name>
    <message>
        <source> Time: </source>
        <translation> Heure : </translation>
    </message>
    <message>
        <source>The alarm should be active only during this time</source>
        <translation>L'alarme n'est active que pendant cette plage</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Avant</translation>
    </message>
</context>
<context>
    <name>ZcHourlyAlarm</name>
    <message>
        <source>Minutes after the hour</source>
        <translation>Minutes après l'heure</translation>
    </message>
    <message>
        <source>Minutes after the hour: </source>
        <translation>Minutes après l'heure : </translation>
    </message>
</context>
<context>
    <name>ZcPeriodicAlarm</name>
    <message>
        <source>Step (minutes)</source>
        <translation>Pas (minutes)</translation>
    </message>
    <message>
        <source>Step (minutes): </source>
        <translation>Pas (minutes) : </translation>
    </message>
</context>
<context>
    <name>ZcDailyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Days: </source>
        <translation>Jours : </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Days of week</source>
        <translation>Jours de la semaine</translation>
    </message>
</context>
<context>
    <name>ZcWeeklyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Day of week: </source>
        <translation>Jour de la semaine : </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Jour de la semaine</translation>
    </message>
</context>
<context>
    <name>ZcMonthlyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Day of month: </source>
        <translation>Jour du mois : </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Jour du mois</translation>
    </message>
</context>
<context>
    <name>ZcAnnualyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Heure : </translation>
    </message>
    <message>
        <source>Day: </source>
        <translation>Jour : </translation>
    </message>
    <message>
        <source>Month: </source>
        <translation>Mois : </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
</context>
<context>
    <name>ZcEvent</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>ZcReminder</name>
    <message>
        <source>It's time to ...</source>
        <translation>Il est temps de ...</translation>
    </message>
    <message>
        <source>Remind in </source>
        <translation>Rappel dans </translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Less than a minute left</source>
        <translation>Moins d'une minute restante</translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Environ %n minute restante</numerusform>
            <numerusform>Environ %n minutes restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hour(s) left</source>
        <translation>
            <numerusform>Environ %n heure restante</numerusform>
            <numerusform>Environ %n heures restantes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n day(s) left</source>
        <translation>
            <numerusform>Environ %n jour restant</numerusform>
            <numerusform>Environ %n jours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n week(s) left</source>
        <translation>
            <numerusform>Environ %n semaine restante</numerusform>
            <numerusform>Environ %n semaines restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Me rappeler dans</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
</context>
    <context>
        <name>ZcBirthday</name>
        <message numerus="yes">
            <source>Turns %n year(s) old today</source>
            <translation>
                <numerusform>Aura %n an aujourd'hui</numerusform>
                <numerusform>Aura %n ans aujourd'hui</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old tomorrow</source>
            <translation>
                <numerusform>Aura %n an demain</numerusform>
                <numerusform>Aura %n ans demain</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 days</source>
            <translation>
                <numerusform>Aura %n an dans environ %1 jours</numerusform>
                <numerusform>Aura %n ans dans environ %1 jours</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 months</source>
            <translation>
                <numerusform>Aura %n an dans environ %1 mois</numerusform>
                <numerusform>Aura %n ans dans environ %1 mois</numerusform>
            </translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Date</translation>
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
            <translation>Avatar personnalisé</translation>
        </message>
        <message>
            <source>Not after today</source>
            <translation>Pas après aujourd'hui</translation>
        </message>
    </context>
</TS>
