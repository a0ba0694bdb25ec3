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
    <name>ZcAlarmManager</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>The alarm "%1" could not be read. It was left as it is and will not ring.</source>
        <translation>L'alarme « %1 » n'a pas pu être lue. Elle est laissée telle quelle et ne sonnera pas.</translation>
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
    <name>ZcExecuteProgramTask</name>
    <message>
        <source>Open application or document</source>
        <translation>Ouvrir une application ou un document</translation>
    </message>
    <message>
        <source>Can&apos;t open application or document</source>
        <translation>Impossible d&apos;ouvrir l&apos;application ou le document</translation>
    </message>
    <message>
        <source>The alarm&apos;s program or document %1 cannot be opened.</source>
        <translation>Le programme ou document %1 de l&apos;alarme ne peut pas être ouvert.</translation>
    </message>
    <message>
        <source>Its start did not finish within %1 seconds.</source>
        <translation>Son démarrage ne s&apos;est pas achevé en %1 secondes.</translation>
    </message>
</context>
<context>
    <name>ZcExecuteScriptTask</name>
    <message>
        <source>Script error</source>
        <translation>Erreur de script</translation>
    </message>
    <message>
        <source>Execute batch script</source>
        <translation>Exécuter un script</translation>
    </message>
    <message>
        <source>Can&apos;t save script output</source>
        <translation>Impossible d&apos;enregistrer la sortie du script</translation>
    </message>
    <message>
        <source>The script&apos;s output file %1 cannot be written.</source>
        <translation>Le fichier de sortie du script %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>The script could not be written in the folder %1.</source>
        <translation>Le script n&apos;a pas pu être écrit dans le dossier %1.</translation>
    </message>
</context>
<context>
    <name>ZcLockWorkstationTask</name>
    <message>
        <source>Locks the workstation&apos;s display</source>
        <translation>Verrouiller l&apos;écran du poste</translation>
    </message>
    <message>
        <source>Locking a workstation protects it from unauthorized use</source>
        <translation>Le verrouillage protège le poste contre toute utilisation non autorisée</translation>
    </message>
</context>
<context>
    <name>ZcLogOffSystemTask</name>
    <message>
        <source>Log off user</source>
        <translation>Fermer la session</translation>
    </message>
    <message>
        <source>Log off user from system</source>
        <translation>Fermer la session de l&apos;utilisateur</translation>
    </message>
</context>
<context>
    <name>ZcMessageBoxTask</name>
    <message>
        <source>Show message box</source>
        <translation>Afficher une boîte de message</translation>
    </message>
    <message>
        <source>Show message box with your description of alert</source>
        <translation>Afficher une boîte de message avec votre description de l&apos;alerte</translation>
    </message>
</context>
<context>
    <name>ZcMessageDialog</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Snooze! (10 min)</source>
        <translation>Rappel ! (10 min)</translation>
    </message>
    <message>
        <source>Snooze! (5 min)</source>
        <translation>Rappel ! (5 min)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ZcMessageEditDialog</name>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Avatar</source>
        <translation>Avatar</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Popup color</source>
        <translation>Couleur de la fenêtre</translation>
    </message>
    <message>
        <source>Hide after mouse move</source>
        <translation>Masquer au passage de la souris</translation>
    </message>
    <message>
        <source>Hide after mouse click</source>
        <translation>Masquer après un clic</translation>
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
        <source>Alarm!</source>
        <translation>Alarme !</translation>
    </message>
    <message>
        <source>Don&apos;t forget about...</source>
        <translation>N&apos;oubliez pas...</translation>
    </message>
    <message>
        <source>Popup settings</source>
        <translation>Paramètres de la notification</translation>
    </message>
    <message>
        <source>Message settings</source>
        <translation>Paramètres du message</translation>
    </message>
</context>
<context>
    <name>ZcPhononSoundPlayer</name>
    <message>
        <source>Its copy to play could not be written in %1: that folder is full or cannot be written.</source>
        <translation>Sa copie à jouer n'a pas pu être écrite dans %1 : ce dossier est plein ou protégé en écriture.</translation>
    </message>
    <message>
        <source>Its copy to play could not be made: too many files are open.</source>
        <translation>Sa copie à jouer n'a pas pu être créée : trop de fichiers sont ouverts.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier read yet.</source>
        <translation>Le système de fichiers de %1 n&apos;a pas encore répondu à une lecture précédente.</translation>
    </message>
    <message>
        <source>Too many reads of files wait on its file system.</source>
        <translation>Trop de lectures de fichiers attendent son système de fichiers.</translation>
    </message>
    <message>
        <source>Sound copies already take %1 MB, the most kept at once.</source>
        <translation>Les copies de sons occupent déjà %1 Mo, le maximum gardé à la fois.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Son fichier n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>It did not start within %1 seconds: it may not be a sound, or no sound output is there.</source>
        <translation>La lecture n&apos;a pas commencé en %1 secondes : ce n&apos;est peut-être pas un son, ou aucune sortie audio n&apos;est là.</translation>
    </message>
    <message>
        <source>There is no sound back-end.</source>
        <translation>Il n&apos;y a pas de moteur audio.</translation>
    </message>
    <message>
        <source>It is missing or is not a regular file.</source>
        <translation>Il est absent ou n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Son chemin est une boucle de liens symboliques.</translation>
    </message>
    <message>
        <source>It is larger than %1 MB.</source>
        <translation>Il dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>It could not be read.</source>
        <translation>Il n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>It is not a sound that can be played.</source>
        <translation>Ce n&apos;est pas un son lisible.</translation>
    </message>
</context>
<context>
    <name>ZcPlaySoundTask</name>
    <message>
        <source>Play a sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Impossible de jouer le son</translation>
    </message>
    <message>
        <source>The alarm&apos;s sound %1 cannot be played.</source>
        <translation>Le son %1 de l&apos;alarme ne peut pas être joué.</translation>
    </message>
</context>
<context>
    <name>ZcPopupBoxTask</name>
    <message>
        <source>Show popup notification</source>
        <translation>Afficher une notification</translation>
    </message>
    <message>
        <source>Show popup notification message box with your description of alert</source>
        <translation>Afficher une notification avec votre description de l&apos;alerte</translation>
    </message>
</context>
<context>
    <name>ZcProgramEditDialog</name>
    <message>
        <source>Application (document) settings</source>
        <translation>Paramètres de l&apos;application (du document)</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Execute options</source>
        <translation>Options d&apos;exécution</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Window style</source>
        <translation>Style de fenêtre</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Maximized</source>
        <translation>Agrandie</translation>
    </message>
    <message>
        <source>Minimized</source>
        <translation>Réduite</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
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
        <source>Select File to Open</source>
        <translation>Choisir le fichier à ouvrir</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ZcRestartSystemTask</name>
    <message>
        <source>Restart system</source>
        <translation>Redémarrer le système</translation>
    </message>
</context>
<context>
    <name>ZcScriptEditDialog</name>
    <message>
        <source>Script settings</source>
        <translation>Paramètres du script</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Save script output</source>
        <translation>Enregistrer la sortie du script</translation>
    </message>
    <message>
        <source>Wait for script finished</source>
        <translation>Attendre la fin du script</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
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
        <source>Save Output to File</source>
        <translation>Enregistrer la sortie dans un fichier</translation>
    </message>
    <message>
        <source>Log Files (*.out *.log *.txt)</source>
        <translation>Fichiers journaux (*.out *.log *.txt)</translation>
    </message>
    <message>
        <source>Wrong output file</source>
        <translation>Fichier de sortie incorrect</translation>
    </message>
    <message>
        <source>Please select the file for the script&apos;s output to continue.</source>
        <translation>Veuillez choisir le fichier de la sortie du script pour continuer.</translation>
    </message>
</context>
<context>
    <name>ZcShutdownSystemTask</name>
    <message>
        <source>Shutdown system</source>
        <translation>Arrêter le système</translation>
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
    <name>ZcSoundEditDialog</name>
    <message>
        <source>Sound settings</source>
        <translation>Paramètres du son</translation>
    </message>
    <message>
        <source>Play the system beep</source>
        <translation>Émettre le bip système</translation>
    </message>
    <message>
        <source>Play predefined sound</source>
        <translation>Jouer un son prédéfini</translation>
    </message>
    <message>
        <source>Play custom music or sound</source>
        <translation>Jouer une musique ou un son personnel</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Loop sound</source>
        <translation>Répéter le son</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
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
        <source>Select Sound</source>
        <translation>Choisir un son</translation>
    </message>
    <message>
        <source>Sound Files (*.mp3 *.wma *.wav *.ogg)</source>
        <translation>Fichiers audio (*.mp3 *.wma *.wav *.ogg)</translation>
    </message>
    <message>
        <source>Wrong sound</source>
        <translation>Son incorrect</translation>
    </message>
    <message>
        <source>Please select sound to continue.</source>
        <translation>Veuillez choisir un son pour continuer.</translation>
    </message>
    <message>
        <source>Can&apos;t play sound</source>
        <translation>Impossible de jouer le son</translation>
    </message>
    <message>
        <source>%1 cannot be played.</source>
        <translation>%1 ne peut pas être joué.</translation>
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
        <message>
            <source>Alarm too large</source>
            <translation>Alarme trop volumineuse</translation>
        </message>
        <message>
            <source>The alarm holds more than can be stored: remove tasks, or shorten their texts or pictures.</source>
            <translation>L&apos;alarme contient plus que ce qui peut être enregistré : supprimez des tâches ou raccourcissez leurs textes ou images.</translation>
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
<context>
    <name>TaskFileProblem</name>
    <message>
        <source>It is not a regular file.</source>
        <translation>Ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>It is a symbolic link, which is not followed.</source>
        <translation>C&apos;est un lien symbolique, qui n&apos;est pas suivi.</translation>
    </message>
    <message>
        <source>It belongs to another user, in a folder that others can write to.</source>
        <translation>Il appartient à un autre utilisateur, dans un dossier où d&apos;autres peuvent écrire.</translation>
    </message>
    <message>
        <source>Its file did not answer within %1 seconds.</source>
        <translation>Son fichier n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>The file system of %1 has not answered an earlier look yet.</source>
        <translation>Le système de fichiers de %1 n&apos;a pas encore répondu à un accès précédent.</translation>
    </message>
    <message>
        <source>Its path is a loop of symbolic links.</source>
        <translation>Son chemin est une boucle de liens symboliques.</translation>
    </message>
    <message>
        <source>Too many looks at files wait on its file system.</source>
        <translation>Trop d&apos;accès à des fichiers attendent son système de fichiers.</translation>
    </message>
    <message>
        <source>It could not be opened: %1</source>
        <translation>Il n&apos;a pas pu être ouvert : %1</translation>
    </message>
</context>
</TS>
