<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>ZaDateTimeAlarm</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
</context>
<context>
    <name>ZcOnceAlarm</name>
    <message>
        <source>Date: </source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>Time: </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Auto delete</source>
        <translation>Eliminazione automatica</translation>
    </message>
</context>
<context>
    <name>ZaWindowedAlarm</name>
    <message>
        <source> Time: </source>
        <translation> Ora: </translation>
    </message>
    <message>
        <source>The alarm should be active only during this time</source>
        <translation>La sveglia è attiva solo in questo intervallo</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Dopo</translation>
    </message>
    <message>
        <source>Before</source>
        <translation>Prima di</translation>
    </message>
</context>
<context>
    <name>ZcHourlyAlarm</name>
    <message>
        <source>Minutes after the hour</source>
        <translation>Minuti dopo l'ora</translation>
    </message>
    <message>
        <source>Minutes after the hour: </source>
        <translation>Minuti dopo l'ora: </translation>
    </message>
</context>
<context>
    <name>ZcPeriodicAlarm</name>
    <message>
        <source>Step (minutes)</source>
        <translation>Passo (minuti)</translation>
    </message>
    <message>
        <source>Step (minutes): </source>
        <translation>Passo (minuti): </translation>
    </message>
</context>
<context>
    <name>ZcDailyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Days: </source>
        <translation>Giorni: </translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Days of week</source>
        <translation>Giorni della settimana</translation>
    </message>
</context>
<context>
    <name>ZcWeeklyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Day of week: </source>
        <translation>Giorno della settimana: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Day of week</source>
        <translation>Giorno della settimana</translation>
    </message>
</context>
<context>
    <name>ZcMonthlyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Day of month: </source>
        <translation>Giorno del mese: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Day of month</source>
        <translation>Giorno del mese</translation>
    </message>
</context>
<context>
    <name>ZcAnnualyAlarm</name>
    <message>
        <source>Time: </source>
        <translation>Ora: </translation>
    </message>
    <message>
        <source>Day: </source>
        <translation>Giorno: </translation>
    </message>
    <message>
        <source>Month: </source>
        <translation>Mese: </translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
</context>
<context>
    <name>ZcEvent</name>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
<context>
    <name>ZcReminder</name>
    <message>
        <source>It's time to ...</source>
        <translation>È ora di ...</translation>
    </message>
    <message>
        <source>Remind in </source>
        <translation>Promemoria tra </translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Less than a minute left</source>
        <translation>Manca meno di un minuto</translation>
    </message>
    <message numerus="yes">
        <source>About %n minute(s) left</source>
        <translation>
            <numerusform>Manca circa %n minuto</numerusform>
            <numerusform>Mancano circa %n minuti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n hour(s) left</source>
        <translation>
            <numerusform>Manca circa %n ora</numerusform>
            <numerusform>Mancano circa %n ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n day(s) left</source>
        <translation>
            <numerusform>Manca circa %n giorno</numerusform>
            <numerusform>Mancano circa %n giorni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %n week(s) left</source>
        <translation>
            <numerusform>Manca circa %n settimana</numerusform>
            <numerusform>Mancano circa %n settimane</numerusform>
        </translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Ricordamelo tra</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
</context>
    <context>
        <name>ZcBirthday</name>
        <message numerus="yes">
            <source>Turns %n year(s) old today</source>
            <translation>
                <numerusform>Compie %n anno oggi</numerusform>
                <numerusform>Compie %n anni oggi</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old tomorrow</source>
            <translation>
                <numerusform>Compie %n anno domani</numerusform>
                <numerusform>Compie %n anni domani</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 days</source>
            <translation>
                <numerusform>Compie %n anno tra circa %1 giorni</numerusform>
                <numerusform>Compie %n anni tra circa %1 giorni</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Turns %n year(s) old in about %1 months</source>
            <translation>
                <numerusform>Compie %n anno tra circa %1 mesi</numerusform>
                <numerusform>Compie %n anni tra circa %1 mesi</numerusform>
            </translation>
        </message>
        <message>
            <source>Date</source>
            <translation>Data</translation>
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
            <translation>Avatar personalizzato</translation>
        </message>
        <message>
            <source>Not after today</source>
            <translation>Non dopo oggi</translation>
        </message>
    </context>
</TS>
