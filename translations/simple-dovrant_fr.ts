<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>Lancer les programmes du profil &lt;nom&gt;, puis quitter.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>Afficher les noms des profils, un par ligne, et quitter.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>Lance les programmes d’un profil l’un après l’autre, avec une pause entre deux lancements.
Sans option, la fenêtre s’ouvre. Les profils sont lus dans le dossier
«&#xa0;profiles&#xa0;» du répertoire de travail, ici&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Option inconnue «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Options inconnues&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>Rien à faire&#xa0;: indiquez «&#xa0;%1&#xa0;», «&#xa0;%2&#xa0;», «&#xa0;%3&#xa0;» ou «&#xa0;%4&#xa0;».</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>Délai non valide «&#xa0;%1&#xa0;»&#xa0;: indiquez un nombre entier de secondes de 0 à %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Essayez «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>Ne jamais afficher de boîte de dialogue&#xa0;: signaler les problèmes uniquement sur la sortie d’erreur standard.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>L’option «&#xa0;%1&#xa0;» ne peut être donnée qu’une fois.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>Les options «&#xa0;%1&#xa0;» et «&#xa0;%2&#xa0;» ne peuvent pas être données ensemble.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>L’option «&#xa0;%1&#xa0;» ne s’emploie qu’avec «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>Utilisation&#xa0;: %1 [--run &lt;nom&gt; [--delay &lt;secondes&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossible d’écrire sur la sortie standard&#xa0;: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>Aucun profil «&#xa0;%1&#xa0;» dans %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>«&#xa0;%1&#xa0;» ignoré&#xa0;: ce n’est pas du texte UTF-8</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>«&#xa0;%1&#xa0;» ignoré&#xa0;: ce n’est pas un fichier existant</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>Impossible de charger la fenêtre&#xa0;: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licence GPLv3+ : GNU GPL version 3 ou ultérieure &lt;https://gnu.org/licenses/gpl.html&gt;.
Ceci est un logiciel libre : vous êtes libre de le modifier et de le redistribuer.
Il n’y a AUCUNE GARANTIE, dans les limites permises par la loi.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>«&#xa0;%1&#xa0;» non pris en compte&#xa0;: options que cette version ne sait pas lire</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>Secondes entre deux lancements, de 0 à 300 (par défaut celles du profil, sinon 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>Impossible de lire le profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà en cours d’exécution&#xa0;: pas démarré.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>Attente de la fenêtre de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>Pas d’attente des fenêtres&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>entrée d’application impossible à lancer&#xa0;: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>ce n’est pas un fichier de clés</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>aucun groupe [Desktop Entry]</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>son premier groupe n’est pas [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>aucune clé Type</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type vaut %1, et non Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>son programme TryExec %1 est introuvable</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>aucune clé Exec</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>guillemets non appariés dans Exec</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>aucun programme dans Exec</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>programme %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib ne peut pas la charger</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>répertoire de travail %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>aucun programme de terminal trouvé pour Terminal=true</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>impossible de charger GIO (libgio-2.0.so.0)</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>elle est masquée (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>les entrées de bureau ne peuvent pas contenir de caractères de contrôle comme les tabulations</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>à l’ouverture de session, systemd modifierait un nom de profil qui contient $, ` ou \ ou qui vaut ~&#xa0;; renommez d’abord le profil</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>à l’ouverture de session, systemd modifierait le chemin du programme «&#xa0;%1&#xa0;», qui contient $, ` ou \</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>à l’ouverture de session, systemd modifierait le dossier «&#xa0;%1&#xa0;», qui contient % ou \</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>aucun dossier personnel n’est connu</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Erreur %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>Il n’est pas marqué comme programme&#xa0;: autorisez son exécution dans les propriétés du fichier, ou lancez chmod +x dessus.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>Il demande les droits d’administrateur&#xa0;: lancez-le avec «&#xa0;Lancer en tant qu’administrateur&#xa0;» depuis son menu.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>Impossible de lancer «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>Impossible de lancer %1 programme sur %Ln du profil «&#xa0;%2&#xa0;»&#xa0;:</numerusform>
            <numerusform>Impossible de lancer %1 des %Ln programmes du profil «&#xa0;%2&#xa0;»&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>Introuvables, ignorés :</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>Le dossier dans lequel il doit démarrer est inutilisable&#xa0;: choisissez-en un autre dans ses options de démarrage.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>Ses arguments ne peuvent pas être lus tels qu’ils sont écrits&#xa0;: corrigez-les dans ses options de démarrage.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>une session Wayland n’indique pas à quel programme appartient une fenêtre</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>il n’y a pas d’affichage</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>impossible de charger libxcb (libxcb.so.1)</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>le serveur X ne répond pas</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>Arrêter le lancement des programmes</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>Veuillez d’abord ajouter des fichiers EXE.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Fichiers exécutables (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>Raccourcis (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>Choisir des fichiers EXE</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>Chemin non pris en charge</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>Ce fichier ne peut pas être gardé dans un profil, car son chemin contient un saut de ligne ou commence ou finit par une espace&#xa0;:
%1</numerusform>
            <numerusform>Ces fichiers ne peuvent pas être gardés dans un profil, car leur chemin contient un saut de ligne ou commence ou finit par une espace&#xa0;:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>Choisir le profil&#xa0;:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nouveau profil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>Programmes à lancer</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>Ajouter des EXE</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>Retirer l’EXE sélectionné</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>Délai entre les lancements (secondes)&#xa0;:</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>Délai entre les lancements (secondes)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>Lancer les EXE avec délai</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>Le profil «&#xa0;%1&#xa0;» n’a pas été enregistré&#xa0;: il n’a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>Échec de la lecture</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>Le profil «&#xa0;%1&#xa0;» n’a pas été enregistré&#xa0;: ce n’est pas du texte UTF-8.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>Texte non UTF-8</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>Le profil «&#xa0;%1&#xa0;» n’est pas du texte UTF-8&#xa0;; il est affiché mais pas modifié.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Échec de l’enregistrement</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nom non valide</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nom de profil ne peut contenir ni séparateur de chemin, ni deux-points, ni saut de ligne, et ne peut pas être «&#xa0;.&#xa0;» ou «&#xa0;..&#xa0;».</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Existe déjà</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>Ce profil existe déjà.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Saisissez le nom du profil&#xa0;:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>Échec de la création</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Renommer le profil</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>Saisissez le nouveau nom du profil&#xa0;:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Échec du renommage</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>Ajouter au menu des applications</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Renommer le profil…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Ouvrir le dossier des profils</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>un raccourci d’un autre programme porte ce nom</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>Échec de l’entrée</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>un profil dont le nom contient \ ou : ne peut pas être lancé hors de la fenêtre&#xa0;; renommez-le d’abord</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>Lancer les programmes du profil «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>Échec de l’ouverture du dossier</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Impossible d’ouvrir le dossier des profils «&#xa0;%1&#xa0;»&#xa0;: aucun gestionnaire de fichiers n’a pu être lancé.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>Le profil «&#xa0;%1&#xa0;» ne peut pas être mis à la corbeille. Le supprimer définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>Fichiers de commandes (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>Non ajoutés</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>Lancer ce programme</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>Lancer en tant qu’administrateur</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Impossible d’ouvrir le dossier «&#xa0;%1&#xa0;»&#xa0;: aucun gestionnaire de fichiers n’a pu être lancé.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Modifié sur le disque</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>Le profil «&#xa0;%1&#xa0;» a été modifié par un autre programme&#xa0;; votre modification n’a pas été faite, et la liste montre maintenant le fichier.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>Non ajouté, car ce n’est pas un fichier&#xa0;:
%1</numerusform>
            <numerusform>Non ajoutés, car ce ne sont pas des fichiers&#xa0;:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>Arrêter (%1 sur %Ln lancé)</numerusform>
            <numerusform>Arrêter (%1 sur %Ln lancés)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>Arrêter (%1 sur %Ln lancé, suivant dans %2)</numerusform>
            <numerusform>Arrêter (%1 sur %Ln lancés, suivant dans %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Ajouter au menu Démarrer</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>Non ajoutés, car ils ont été glissés pour être déplacés&#xa0;; glissez-les sans Maj pour les ajouter&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>Arrêter (%1 sur %Ln lancé, %2 en échec)</numerusform>
            <numerusform>Arrêter (%1 sur %Ln lancés, %2 en échec)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>Arrêter (%1 sur %Ln lancé, %2 en échec, suivant dans %3)</numerusform>
            <numerusform>Arrêter (%1 sur %Ln lancés, %2 en échec, suivant dans %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>Introuvable : %1. Il reste dans ce profil et sera de nouveau lancé dès que le fichier sera là.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; n&apos;est pas développé : écrivez le chemin complet</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>Une ligne nomme un seul fichier ; donnez ses arguments au programme dans ses options de démarrage</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 introuvable : ignoré</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>Aucun des programmes du profil «&#xa0;%1&#xa0;» n’est présent.</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>La ligne contient un caractère NUL, qu&apos;aucun nom de fichier ne peut contenir</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>Impossible de créer le dossier des profils «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>Impossible de lire le profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>Impossible d’enregistrer le profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>Impossible de créer le profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>Déplacer le profil «&#xa0;%1&#xa0;» vers la Corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>Mettre le profil «&#xa0;%1&#xa0;» à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>Le profil «&#xa0;%1&#xa0;» ne peut pas être déplacé vers la Corbeille. Le supprimer définitivement&#xa0;?</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>Impossible de supprimer le profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>Impossible de renommer le profil «&#xa0;%1&#xa0;» en «&#xa0;%2&#xa0;»&#xa0;: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Impossible d’ajouter l’entrée de menu du profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Impossible d’ajouter l’entrée de démarrage du profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Impossible de retirer l’entrée de menu du profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Impossible de retirer l’entrée de démarrage du profil «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>Non ajouté, car il figure déjà dans la liste&#xa0;:
%1</numerusform>
            <numerusform>Non ajoutés, car ils figurent déjà dans la liste&#xa0;:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>Impossible de lancer %1
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>&amp;Options de démarrage…</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>Déjà en cours</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«&#xa0;%1&#xa0;» est déjà en cours&#xa0;: non lancé.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Une entrée de bureau se lance comme son propre fichier l’indique, avec ses arguments et son dossier&#xa0;: ces choix ne sont pas proposés pour elle.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Un raccourci se lance comme son propre fichier l’indique, avec ses arguments et son dossier&#xa0;: ces choix ne sont pas proposés pour lui.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>Options de démarrage</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programme&#xa0;:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation>&#xa0;s</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>Comme le profil</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>Pause après lui</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>&amp;Pause après lui&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>Attendre sa &amp;fenêtre</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>Attente maximale de sa fenêtre</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>Attendre au p&amp;lus&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>&amp;Non s’il est déjà en cours</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Arguments</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Arguments&#xa0;:</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>Arguments tels que le programme les reçoit</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>Le dossier de travail du lanceur</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>Démarrer dans</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>Pa&amp;rcourir…</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>&amp;Démarrer dans&#xa0;:</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>Démarrer dans</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>Ses options de démarrage sont illisibles&#xa0;: la ligne est gardée telle quelle et n’est pas utilisée.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>Pause après lui&#xa0;: %1&#xa0;s</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>Attend sa fenêtre, au plus %1&#xa0;s</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>Non lancé s’il est déjà en cours</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Arguments&#xa0;: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>Démarre dans&#xa0;: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>Pas dans cette session&#xa0;: Wayland n’indique pas à quel programme appartient une fenêtre.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>Pas ici&#xa0;: il n’y a pas d’affichage pour sa fenêtre.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>Ces arguments ne peuvent pas être séparés&#xa0;: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>Le programme ne reçoit aucun argument.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>Tel que le programme le reçoit (%n)&#xa0;:</numerusform>
            <numerusform>Tels que le programme les reçoit (%n)&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 déjà en cours d’exécution&#xa0;: ignoré</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>Attente de la fenêtre de %1</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
</TS>
