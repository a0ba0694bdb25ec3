<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ZaAlarm</name>
    <message>
        <source>Once alarm</source>
        <translation>Alarme unique</translation>
    </message>
    <message>
        <source>Hourly alarm</source>
        <translation>Alarme horaire</translation>
    </message>
    <message>
        <source>Daily alarm</source>
        <translation>Alarme quotidienne</translation>
    </message>
    <message>
        <source>Weekly alarm</source>
        <translation>Alarme hebdomadaire</translation>
    </message>
    <message>
        <source>Monthly alarm</source>
        <translation>Alarme mensuelle</translation>
    </message>
    <message>
        <source>Annualy alarm</source>
        <translation>Alarme annuelle</translation>
    </message>
    <message>
        <source>Periodic alarm</source>
        <translation>Alarme périodique</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
</context>
<context>
    <name>ZaTask</name>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Execute</source>
        <translation>Exécution</translation>
    </message>
</context>
<context>
    <name>ZcAlarmInstance</name>
    <message>
        <source>Event: %1</source>
        <translation>Événement : %1</translation>
    </message>
    <message>
        <source>Birthday: %1</source>
        <translation>Anniversaire : %1</translation>
    </message>
</context>
<context>
    <name>ZcSkippedAlarmsDialog</name>
    <message>
        <source>Skipped alarm(s)</source>
        <translation>Alarme(s) manquée(s)</translation>
    </message>
    <message>
        <source>Some alarms were skipped. Please select alarms to complete associated tasks.</source>
        <translation>Certaines alarmes ont été manquées. Sélectionnez les alarmes dont les tâches doivent être exécutées.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Skipped date &amp; time</source>
        <translation>Date et heure manquées</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Skip all</source>
        <translation>Tout ignorer</translation>
    </message>
</context>
    <context>
        <name>ZcAlarmSettingsDialog</name>
        <message>
            <source>General</source>
            <translation>Général</translation>
        </message>
        <message>
            <source>Tasks</source>
            <translation>Tâches</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Options</source>
            <translation>Options</translation>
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
            <source>Event settings:</source>
            <translation>Paramètres de l'événement :</translation>
        </message>
        <message>
            <source>Add event</source>
            <translation>Ajouter un événement</translation>
        </message>
        <message>
            <source>Reminder settings</source>
            <translation>Paramètres du rappel</translation>
        </message>
        <message>
            <source>Add reminder</source>
            <translation>Ajouter un rappel</translation>
        </message>
        <message>
            <source>Birthday settings:</source>
            <translation>Paramètres de l'anniversaire :</translation>
        </message>
        <message>
            <source>Add birthday</source>
            <translation>Ajouter un anniversaire</translation>
        </message>
        <message>
            <source>Alarm settings:</source>
            <translation>Paramètres de l'alarme :</translation>
        </message>
        <message>
            <source>Add alarm</source>
            <translation>Ajouter une alarme</translation>
        </message>
        <message>
            <source>Wrong alarm name</source>
            <translation>Nom d'alarme incorrect</translation>
        </message>
        <message>
            <source>You specify wrong name for alarm. Select another one.</source>
            <translation>Le nom de l'alarme est incorrect. Choisissez-en un autre.</translation>
        </message>
        <message>
            <source>No description</source>
            <translation>Aucune description</translation>
        </message>
        <message numerus="yes">
            <source>%n minute(s) elapsed</source>
            <translation>
                <numerusform>%n minute écoulée</numerusform>
                <numerusform>%n minutes écoulées</numerusform>
            </translation>
        </message>
        <message>
            <source>Birthday: %1</source>
            <translation>Anniversaire : %1</translation>
        </message>
        <message>
            <source>Task restriction</source>
            <translation>Restriction de tâche</translation>
        </message>
        <message>
            <source>Multiple tasks of this type are not allowed!</source>
            <translation>Plusieurs tâches de ce type ne sont pas autorisées !</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmTreeModel</name>
        <message>
            <source>Active</source>
            <translation>Active</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Type</source>
            <translation>Type</translation>
        </message>
        <message>
            <source>Next alarm</source>
            <translation>Prochaine alarme</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source>Never</source>
            <translation>Jamais</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmTreeView</name>
        <message>
            <source>Settings...</source>
            <translation>Paramètres...</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Supprimer</translation>
        </message>
    </context>
    <context>
        <name>ZcAlarmsWidget</name>
        <message>
            <source>Add alarm...</source>
            <translation>Ajouter une alarme...</translation>
        </message>
        <message>
            <source>Add new alarm</source>
            <translation>Ajouter une nouvelle alarme</translation>
        </message>
        <message>
            <source>Remove alarm</source>
            <translation>Supprimer l'alarme</translation>
        </message>
        <message>
            <source>Remove selected alarm</source>
            <translation>Supprimer l'alarme sélectionnée</translation>
        </message>
        <message>
            <source>Alarm settings...</source>
            <translation>Paramètres de l'alarme...</translation>
        </message>
        <message>
            <source>Show alarm settings</source>
            <translation>Afficher les paramètres de l'alarme</translation>
        </message>
        <message>
            <source>Add event...</source>
            <translation>Ajouter un événement...</translation>
        </message>
        <message>
            <source>Add new event</source>
            <translation>Ajouter un nouvel événement</translation>
        </message>
        <message>
            <source>Remove event</source>
            <translation>Supprimer l'événement</translation>
        </message>
        <message>
            <source>Remove selected event</source>
            <translation>Supprimer l'événement sélectionné</translation>
        </message>
        <message>
            <source>Event settings...</source>
            <translation>Paramètres de l'événement...</translation>
        </message>
        <message>
            <source>Show event settings</source>
            <translation>Afficher les paramètres de l'événement</translation>
        </message>
        <message>
            <source>Add reminder...</source>
            <translation>Ajouter un rappel...</translation>
        </message>
        <message>
            <source>Add new reminder</source>
            <translation>Ajouter un nouveau rappel</translation>
        </message>
        <message>
            <source>Remove reminder</source>
            <translation>Supprimer le rappel</translation>
        </message>
        <message>
            <source>Remove selected reminder</source>
            <translation>Supprimer le rappel sélectionné</translation>
        </message>
        <message>
            <source>Reminder settings...</source>
            <translation>Paramètres du rappel...</translation>
        </message>
        <message>
            <source>Show reminder settings</source>
            <translation>Afficher les paramètres du rappel</translation>
        </message>
        <message>
            <source>Add birthday...</source>
            <translation>Ajouter un anniversaire...</translation>
        </message>
        <message>
            <source>Add new birthday</source>
            <translation>Ajouter un nouvel anniversaire</translation>
        </message>
        <message>
            <source>Remove birthday</source>
            <translation>Supprimer l'anniversaire</translation>
        </message>
        <message>
            <source>Remove selected birthday</source>
            <translation>Supprimer l'anniversaire sélectionné</translation>
        </message>
        <message>
            <source>Birthday settings...</source>
            <translation>Paramètres de l'anniversaire...</translation>
        </message>
        <message>
            <source>Show birthday settings</source>
            <translation>Afficher les paramètres de l'anniversaire</translation>
        </message>
        <message>
            <source>Alarms</source>
            <translation>Alarmes</translation>
        </message>
        <message>
            <source>Events</source>
            <translation>Événements</translation>
        </message>
        <message>
            <source>Reminders</source>
            <translation>Rappels</translation>
        </message>
        <message>
            <source>Birthdays</source>
            <translation>Anniversaires</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Paramètres</translation>
        </message>
        <message>
            <source>Disable alarms</source>
            <translation>Désactiver les alarmes</translation>
        </message>
        <message>
            <source>Show skipped alarms</source>
            <translation>Afficher les alarmes manquées</translation>
        </message>
        <message>
            <source>Remind me</source>
            <translation>Me rappeler</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> min.</translation>
        </message>
        <message>
            <source>before</source>
            <translation>avant</translation>
        </message>
        <message>
            <source>Remind me two weeks before</source>
            <translation>Me rappeler deux semaines avant</translation>
        </message>
        <message>
            <source>Remind me two days before</source>
            <translation>Me rappeler deux jours avant</translation>
        </message>
    </context>
    <context>
        <name>ZcBirthdayTreeModel</name>
        <message>
            <source>Avatar</source>
            <translation>Avatar</translation>
        </message>
        <message>
            <source>Name</source>
            <translation>Nom</translation>
        </message>
        <message>
            <source>Birthday</source>
            <translation>Anniversaire</translation>
        </message>
        <message>
            <source>E-mail</source>
            <translation>E-mail</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
    </context>
    <context>
        <name>ZcEventTreeModel</name>
        <message>
            <source>Date</source>
            <translation>Date</translation>
        </message>
        <message>
            <source>Time</source>
            <translation>Heure</translation>
        </message>
        <message>
            <source>Event</source>
            <translation>Événement</translation>
        </message>
    </context>
    <context>
        <name>ZcReminderTreeModel</name>
        <message>
            <source>Remind in</source>
            <translation>Rappel dans</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Description</translation>
        </message>
        <message>
            <source> min.</source>
            <translation> min.</translation>
        </message>
    </context>
</TS>
