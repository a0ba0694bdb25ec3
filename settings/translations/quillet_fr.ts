<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ZcAboutDialog</name>
    <message>
        <source>About Quillet...</source>
        <translation>À propos de Quillet...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Build:</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Version : </translation>
    </message>
</context>
<context>
    <name>ZcApplicationOptions</name>
    <message>
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>New version (build %1) available to download from %2.</source>
        <translation>Nouvelle version (build %1) disponible sur %2.</translation>
    </message>
</context>
<context>
    <name>ZcCustomizeColorsDialog</name>
    <message>
        <source>Solid background color</source>
        <translation>Couleur de fond unie</translation>
    </message>
    <message>
        <source>Gradient background start color</source>
        <translation>Couleur de début du dégradé</translation>
    </message>
    <message>
        <source>Gradient background end color</source>
        <translation>Couleur de fin du dégradé</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>Time primary color</source>
        <translation>Couleur principale de l'heure</translation>
    </message>
    <message>
        <source>Time secondary color</source>
        <translation>Couleur secondaire de l'heure</translation>
    </message>
    <message>
        <source>Timezone name color</source>
        <translation>Couleur du nom du fuseau</translation>
    </message>
    <message>
        <source>Timezone time color</source>
        <translation>Couleur de l'heure du fuseau</translation>
    </message>
    <message>
        <source>Timezones splitter color</source>
        <translation>Couleur du séparateur des fuseaux</translation>
    </message>
    <message>
        <source>Addon primary color</source>
        <translation>Couleur principale du module</translation>
    </message>
    <message>
        <source>Addon secondary color</source>
        <translation>Couleur secondaire du module</translation>
    </message>
    <message>
        <source>Addon special color</source>
        <translation>Couleur spéciale du module</translation>
    </message>
    <message>
        <source>Customize colors</source>
        <translation>Personnaliser les couleurs</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Foreground</source>
        <translation>Premier plan</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ZcMainWindow</name>
    <message>
        <source>Can&apos;t play tic-tac</source>
        <translation>Tic-tac impossible</translation>
    </message>
    <message>
        <source>The tic-tac cannot be heard: the sound output failed.</source>
        <translation>Le tic-tac ne s&apos;entend pas : la sortie audio a échoué.</translation>
    </message>
    <message>
        <source>The taskbar clock could not be started. Alarms, notes and to-dos work without it.</source>
        <translation>Impossible de démarrer l'horloge de la barre des tâches. Les alarmes, les notes et les tâches fonctionnent sans elle.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Signaler un bogue</translation>
    </message>
    <message>
        <source>Online help...</source>
        <translation>Aide en ligne...</translation>
    </message>
    <message>
        <source>Open help online</source>
        <translation>Ouvrir l'aide en ligne</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Alt+3</source>
        <translation>Alt+3</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Application settings...</source>
        <translation>Paramètres de l'application...</translation>
    </message>
    <message>
        <source>Application settings</source>
        <translation>Paramètres de l'application</translation>
    </message>
    <message>
        <source>Alt+7</source>
        <translation>Alt+7</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <source>Clock synchronization</source>
        <translation>Synchronisation de l'horloge</translation>
    </message>
    <message>
        <source>Alt+8</source>
        <translation>Alt+8</translation>
    </message>
    <message>
        <source>Screensaver</source>
        <translation>Écran de veille</translation>
    </message>
    <message>
        <source>Alt+9</source>
        <translation>Alt+9</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save settings</source>
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Add timezone...</source>
        <translation>Ajouter un fuseau horaire...</translation>
    </message>
    <message>
        <source>Remove timezone</source>
        <translation>Supprimer le fuseau horaire</translation>
    </message>
    <message>
        <source>Timezone settings...</source>
        <translation>Paramètres du fuseau horaire...</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Activate selected add-on</source>
        <translation>Activer le module sélectionné</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Deactivate selected add-on</source>
        <translation>Désactiver le module sélectionné</translation>
    </message>
    <message>
        <source>Add-on settings...</source>
        <translation>Paramètres du module...</translation>
    </message>
    <message>
        <source>Add-on settings</source>
        <translation>Paramètres du module</translation>
    </message>
    <message>
        <source>Clock settings...</source>
        <translation>Paramètres de l'horloge...</translation>
    </message>
    <message>
        <source>Clock settings</source>
        <translation>Paramètres de l'horloge</translation>
    </message>
    <message>
        <source>Alt+1</source>
        <translation>Alt+1</translation>
    </message>
    <message>
        <source>Timezones</source>
        <translation>Fuseaux horaires</translation>
    </message>
    <message>
        <source>Alt+2</source>
        <translation>Alt+2</translation>
    </message>
    <message>
        <source>Add-ons</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Alt+4</source>
        <translation>Alt+4</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Afficher les secondes</translation>
    </message>
    <message>
        <source>Use 12 hour time format</source>
        <translation>Format 12 heures</translation>
    </message>
    <message>
        <source>Show date</source>
        <translation>Afficher la date</translation>
    </message>
    <message>
        <source>Show day of week</source>
        <translation>Afficher le jour de la semaine</translation>
    </message>
    <message>
        <source>Blinking time separator</source>
        <translation>Séparateur clignotant</translation>
    </message>
    <message>
        <source>Drop shadow</source>
        <translation>Ombre portée</translation>
    </message>
    <message>
        <source>Show reflection</source>
        <translation>Afficher le reflet</translation>
    </message>
    <message>
        <source>Underwater effect</source>
        <translation>Effet sous-marin</translation>
    </message>
    <message>
        <source>Play tic-tac</source>
        <translation>Tic-tac</translation>
    </message>
    <message>
        <source>Play cuckoo every hour</source>
        <translation>Coucou toutes les heures</translation>
    </message>
    <message>
        <source>Show leading zero</source>
        <translation>Afficher le zéro initial</translation>
    </message>
    <message>
        <source>Show system up time</source>
        <translation>Afficher la durée de fonctionnement</translation>
    </message>
    <message>
        <source>Show splitters</source>
        <translation>Afficher les séparateurs</translation>
    </message>
    <message>
        <source>Launch on startup</source>
        <translation>Lancer au démarrage</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher les mises à jour</translation>
    </message>
    <message>
        <source>Todo manager</source>
        <translation>Gestionnaire de tâches</translation>
    </message>
    <message>
        <source>Alt+6</source>
        <translation>Alt+6</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Alt+5</source>
        <translation>Alt+5</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Format par défaut</translation>
    </message>
    <message>
        <source>Compact date</source>
        <translation>Date compacte</translation>
    </message>
    <message>
        <source>Digital date</source>
        <translation>Date numérique</translation>
    </message>
    <message>
        <source>Digital compact date</source>
        <translation>Date numérique compacte</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Animation effect</source>
        <translation>Effet d'animation</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Slide up</source>
        <translation>Glissement vers le haut</translation>
    </message>
    <message>
        <source>Slide down</source>
        <translation>Glissement vers le bas</translation>
    </message>
    <message>
        <source>Intersect</source>
        <translation>Intersection</translation>
    </message>
    <message>
        <source>Bounce up</source>
        <translation>Rebond vers le haut</translation>
    </message>
    <message>
        <source>Bounce down</source>
        <translation>Rebond vers le bas</translation>
    </message>
    <message>
        <source>Back up</source>
        <translation>Retour vers le haut</translation>
    </message>
    <message>
        <source>Back down</source>
        <translation>Retour vers le bas</translation>
    </message>
    <message>
        <source>Elastic up</source>
        <translation>Élastique vers le haut</translation>
    </message>
    <message>
        <source>Elastic down</source>
        <translation>Élastique vers le bas</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>You can customize any color of the selected skin to make it look more reliable on your desktop.</source>
        <translation>Vous pouvez personnaliser chaque couleur du thème choisi pour qu'il s'accorde mieux à votre bureau.</translation>
    </message>
    <message>
        <source>Customize...</source>
        <translation>Personnaliser...</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Launch Quillet on startup</source>
        <translation>Lancer Quillet au démarrage</translation>
    </message>
    <message>
        <source>Check for program updates daily</source>
        <translation>Rechercher les mises à jour chaque jour</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Calendar width</source>
        <translation>Largeur du calendrier</translation>
    </message>
    <message>
        <source>Invert calendar font color</source>
        <translation>Inverser la couleur du texte du calendrier</translation>
    </message>
    <message>
        <source>Show top addon</source>
        <translation>Module du haut</translation>
    </message>
    <message>
        <source>Show middle addon</source>
        <translation>Module du milieu</translation>
    </message>
    <message>
        <source>Show bottom addon</source>
        <translation>Module du bas</translation>
    </message>
    <message>
        <source>Primary NTP server</source>
        <translation>Serveur NTP principal</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Adjust computer's time every</source>
        <translation>Ajuster l'heure de l'ordinateur toutes les</translation>
    </message>
    <message>
        <source> min.</source>
        <translation> min.</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Heure locale</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchroniser</translation>
    </message>
    <message>
        <source>NTP server time</source>
        <translation>Heure du serveur NTP</translation>
    </message>
    <message>
        <source>Time retrieve status:</source>
        <translation>État de la récupération :</translation>
    </message>
    <message>
        <source>Connecting to NTP server...</source>
        <translation>Connexion au serveur NTP...</translation>
    </message>
    <message>
        <source>Enable Quillet screensaver</source>
        <translation>Activer l'écran de veille Quillet</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Uni</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Gradient</source>
        <translation>Dégradé</translation>
    </message>
    <message>
        <source>Color 1</source>
        <translation>Couleur 1</translation>
    </message>
    <message>
        <source>Color 2</source>
        <translation>Couleur 2</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Custom image</source>
        <translation>Image personnalisée</translation>
    </message>
    <message>
        <source>Motion</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Static (center on screen)</source>
        <translation>Statique (au centre de l'écran)</translation>
    </message>
    <message>
        <source>Bounce</source>
        <translation>Rebond</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Random position show &amp;&amp; hide</source>
        <translation>Position aléatoire, apparition &amp;&amp; disparition</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Horloge</translation>
    </message>
    <message>
        <source>Skins</source>
        <translation>Thèmes</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Tâches</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minute</translation>
    </message>
    <message>
        <source>1 minute elapsed</source>
        <translation>1 minute écoulée</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 minute. It's time.</source>
        <translation>Vous avez demandé un rappel dans 1 minute. C'est l'heure.</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutes</translation>
    </message>
    <message>
        <source>5 minutes elapsed</source>
        <translation>5 minutes écoulées</translation>
    </message>
    <message>
        <source>You have asked to remind after 5 minutes. It's time.</source>
        <translation>Vous avez demandé un rappel dans 5 minutes. C'est l'heure.</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <translation>10 minutes</translation>
    </message>
    <message>
        <source>10 minutes elapsed</source>
        <translation>10 minutes écoulées</translation>
    </message>
    <message>
        <source>You have asked to remind after 10 minutes. It's time.</source>
        <translation>Vous avez demandé un rappel dans 10 minutes. C'est l'heure.</translation>
    </message>
    <message>
        <source>15 minutes</source>
        <translation>15 minutes</translation>
    </message>
    <message>
        <source>15 minutes elapsed</source>
        <translation>15 minutes écoulées</translation>
    </message>
    <message>
        <source>You have asked to remind after 15 minutes. It's time.</source>
        <translation>Vous avez demandé un rappel dans 15 minutes. C'est l'heure.</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 minutes</translation>
    </message>
    <message>
        <source>30 minutes elapsed</source>
        <translation>30 minutes écoulées</translation>
    </message>
    <message>
        <source>You have asked to remind after 30 minutes. It's time.</source>
        <translation>Vous avez demandé un rappel dans 30 minutes. C'est l'heure.</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>1 hour elapsed</source>
        <translation>1 heure écoulée</translation>
    </message>
    <message>
        <source>You have asked to remind after 1 hour. It's time.</source>
        <translation>Vous avez demandé un rappel dans 1 heure. C'est l'heure.</translation>
    </message>
    <message>
        <source>More settings</source>
        <translation>Autres paramètres</translation>
    </message>
    <message>
        <source>Remind me in</source>
        <translation>Me rappeler dans</translation>
    </message>
    <message>
        <source>Quick options</source>
        <translation>Options rapides</translation>
    </message>
</context>
<context>
    <name>ZcNtpServerSettingsDialog</name>
    <message>
        <source>Server</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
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
        <source>Add NTP server</source>
        <translation>Ajouter un serveur NTP</translation>
    </message>
    <message>
        <source>NTP server settings: </source>
        <translation>Réglages du serveur NTP : </translation>
    </message>
    <message>
        <source>Wrong server</source>
        <translation>Serveur incorrect</translation>
    </message>
    <message>
        <source>Please enter the server's name or address.</source>
        <translation>Saisissez le nom ou l'adresse du serveur.</translation>
    </message>
    <message>
        <source>Wrong port</source>
        <translation>Port incorrect</translation>
    </message>
    <message>
        <source>Please enter a port from %1 to %2.</source>
        <translation>Saisissez un port de %1 à %2.</translation>
    </message>
</context>
<context>
    <name>ZcSyncPage</name>
    <message>
        <source>Can't synchronize</source>
        <translation>Synchronisation impossible</translation>
    </message>
    <message>
        <source>Can't perform synchronization with NTP server</source>
        <translation>Synchronisation avec le serveur NTP impossible</translation>
    </message>
    <message>
        <source>Can't delete</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Can't delete last NTP server record</source>
        <translation>Impossible de supprimer le dernier serveur NTP</translation>
    </message>
    <message>
        <source>Can&apos;t add</source>
        <translation>Ajout impossible</translation>
    </message>
    <message>
        <source>The list holds at most %1 NTP servers. Remove one to add another.</source>
        <translation>La liste contient au plus %1 serveurs NTP. Supprimez-en un pour en ajouter un autre.</translation>
    </message>
</context>
<context>
    <name>ZcTimezoneSettingsDialog</name>
    <message>
        <source>Add timezone</source>
        <translation>Ajouter un fuseau horaire</translation>
    </message>
    <message>
        <source>Timezone settings: "%1"</source>
        <translation>Fuseau horaire : "%1"</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <source>Wrong timezone name</source>
        <translation>Nom de fuseau incorrect</translation>
    </message>
    <message>
        <source>You specify wrong name for timezone. Select another one.</source>
        <translation>Le nom du fuseau horaire est incorrect. Choisissez-en un autre.</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesTreeModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Timezone</source>
        <translation>Fuseau horaire</translation>
    </message>
</context>
<context>
    <name>ZcScreensaverPage</name>
    <message>
        <source>Select Image for Background</source>
        <translation>Choisir une image de fond</translation>
    </message>
    <message>
        <source>Image Files (*.jpg *.jpeg *.png)</source>
        <translation>Images (*.jpg *.jpeg *.png)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is larger than 8192 pixels on a side.</source>
        <translation>« %1 » dépasse 8192 pixels de côté.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; can&apos;t be read as a picture.</source>
        <translation>« %1 » ne peut pas être lu comme une image.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; did not answer within 5 seconds.</source>
        <translation>« %1 » n&apos;a pas répondu en 5 secondes.</translation>
    </message>
    <message>
        <source>%1 (unavailable)</source>
        <translation>%1 (indisponible)</translation>
    </message>
    <message>
        <source>Can&apos;t use this picture</source>
        <translation>Impossible d&apos;utiliser cette image</translation>
    </message>
</context>
<context>
    <name>ZcTimezonesPage</name>
    <message>
        <source>Can&apos;t add</source>
        <translation>Ajout impossible</translation>
    </message>
    <message>
        <source>The clock shows at most %1 time zones. Remove one to add another.</source>
        <translation>L&apos;horloge affiche au plus %1 fuseaux horaires. Supprimez-en un pour en ajouter un autre.</translation>
    </message>
</context>
</TS>
