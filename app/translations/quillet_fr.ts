<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Database</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Can't open the database. Alarms, notes and to-dos will not be saved.</source>
        <translation>Impossible d'ouvrir la base de données. Les alarmes, notes et tâches ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The file "%1" of the user "%2" lies beside the database and could not be moved aside. Alarms, notes and to-dos will not be saved.</source>
        <translation>Le fichier « %1 » de l'utilisateur « %2 » se trouve à côté de la base de données et n'a pas pu être mis de côté. Les alarmes, notes et tâches ne seront pas enregistrées.</translation>
    </message>
    <message>
        <source>The database was damaged. It was kept as "%1" and a new one was started.</source>
        <translation>La base de données était endommagée. Elle a été conservée sous « %1 » et une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>The database could not be read. It was kept as "%1" and a new one was started.</source>
        <translation>La base de données n'a pas pu être lue. Elle a été conservée sous « %1 » et une nouvelle a été créée.</translation>
    </message>
    <message>
        <source>The settings could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>Les paramètres n'ont pas pu être lus. Ils ont été conservés sous « %1 » ; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read from "%1"; the defaults are used.</source>
        <translation>Les choix de langue, d'ouverture de session et d'économiseur d'écran n'ont pas pu être lus dans « %1 » ; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The language, logon and screen saver choices could not be read. They were kept as "%1"; the defaults are used.</source>
        <translation>Les choix de langue, d'ouverture de session et d'économiseur d'écran n'ont pas pu être lus. Ils ont été conservés sous « %1 » ; les valeurs par défaut sont utilisées.</translation>
    </message>
    <message>
        <source>The sticky notes could not be read. They were kept as "%1".</source>
        <translation>Les notes adhésives n'ont pas pu être lues. Elles ont été conservées sous « %1 ».</translation>
    </message>
    <message>
        <source>The brush of the skin "%1" is too large; the skin is drawn without it.</source>
        <translation>Le pinceau du thème « %1 » est trop grand ; le thème est dessiné sans lui.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to another user. The taskbar clock and messages between windows will not work.</source>
        <translation>Le dossier « %1 » appartient à un autre utilisateur. L'horloge de la barre des tâches et les messages entre fenêtres ne fonctionneront pas.</translation>
    </message>
    <message>
        <source>The folder "%1" belongs to the user "%2". %3 does not read or store its data there and ends. Start %3 as that user, or have the folder given back to you (chown) or moved away.</source>
        <translation>Le dossier « %1 » appartient à l'utilisateur « %2 ». %3 n'y lit ni n'y enregistre ses données et se ferme. Lancez %3 en tant que cet utilisateur, ou faites-vous rendre le dossier (chown) ou déplacez-le.</translation>
    </message>
    <message>
        <source>Other users may change the folder "%1". %2 does not read or store its data there and ends. Have it made writable by its owner alone (chmod go-w), or keep the data elsewhere.</source>
        <translation>D'autres utilisateurs peuvent modifier le dossier « %1 ». %2 n'y lit ni n'y enregistre ses données et se ferme. Faites-le rendre modifiable par son seul propriétaire (chmod go-w), ou gardez les données ailleurs.</translation>
    </message>
    <message>
        <source>The folder "%1" could not be made, written or made private. The taskbar clock and messages between windows will not work.</source>
        <translation>Le dossier « %1 » n'a pas pu être créé, écrit ou rendu privé. L'horloge de la barre des tâches et les messages entre fenêtres ne fonctionneront pas.</translation>
    </message>
    <message>
        <source>%1 is already running.</source>
        <translation>%1 est déjà en cours d'exécution.</translation>
    </message>
    <message>
        <source>%1 is already running on the display %2.</source>
        <translation>%1 est déjà en cours d'exécution sur l'écran %2.</translation>
    </message>
    <message>
        <source>The skin "%1" was not found or could not be read; the skin "Default" is used.</source>
        <translation>Le thème « %1 » est introuvable ou illisible ; le thème « Default » est utilisé.</translation>
    </message>
    <message>
        <source>The settings held more than %1 time zones; the first %1 were kept.</source>
        <translation>Les paramètres contenaient plus de %1 fuseaux horaires ; les %1 premiers ont été conservés.</translation>
    </message>
    <message>
        <source>The settings held more than %1 NTP servers; the first %1 were kept.</source>
        <translation>Les paramètres contenaient plus de %1 serveurs NTP ; les %1 premiers ont été conservés.</translation>
    </message>
</context>
</TS>
