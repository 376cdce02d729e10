<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>Die Programme des Profils &lt;Name&gt; starten, dann beenden.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>Die Profilnamen ausgeben, einen pro Zeile, und beenden.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>Startet die Programme eines Profils nacheinander, mit einer Pause zwischen zwei Starts.
Ohne Optionen öffnet sich das Fenster. Profile werden aus dem Ordner
„profiles“ im Arbeitsverzeichnis gelesen, hier:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Unbekannte Option „%1“.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Unbekannte Optionen: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>Nichts zu tun: Geben Sie „%1“, „%2“, „%3“ oder „%4“ an.</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>Ungültige Verzögerung „%1“: Geben Sie eine ganze Zahl von Sekunden von 0 bis %2 an.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Versuchen Sie „%1“.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>Nie ein Meldungsfenster zeigen: Probleme nur in der Standardfehlerausgabe melden.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>Die Option „%1“ darf nur einmal angegeben werden.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>Die Optionen „%1“ und „%2“ können nicht zusammen angegeben werden.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>Die Option „%1“ geht nur zusammen mit „%2“.</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>Aufruf: %1 [--run &lt;Name&gt; [--delay &lt;Sekunden&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Schreiben in die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>Kein Profil „%1“ in %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>„%1“ übersprungen: kein UTF-8-Text</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>„%1“ übersprungen: keine vorhandene Datei</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>Das Fenster kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Lizenz GPLv3+: GNU GPL Version 3 oder neuer &lt;https://gnu.org/licenses/gpl.html&gt;.
Dies ist freie Software: Sie dürfen sie verändern und weitergeben.
Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>„%1“ nicht beachtet: Optionen, die diese Version nicht lesen kann</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>Sekunden zwischen zwei Starts, 0 bis 300 (Vorgabe: die des Profils, sonst 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>Profil „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>„%1“ läuft bereits: nicht gestartet.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>Warten auf das Fenster von „%1“.</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>Kein Warten auf Fenster: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>kein startbarer Anwendungseintrag: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>keine Schlüsseldatei</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>keine Gruppe [Desktop Entry]</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>seine erste Gruppe ist nicht [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>kein Schlüssel Type</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type ist %1, nicht Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>sein TryExec-Programm %1 fehlt</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>kein Schlüssel Exec</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>unausgeglichene Anführungszeichen in Exec</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>kein Programm in Exec</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>Programm %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib kann ihn nicht laden</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>Arbeitsverzeichnis %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>kein Terminalprogramm für Terminal=true gefunden</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>GIO (libgio-2.0.so.0) kann nicht geladen werden</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>er ist verborgen (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>Desktop-Einträge können keine Steuerzeichen wie Tabulatoren enthalten</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>bei der Anmeldung würde systemd einen Profilnamen ändern, der $, ` oder \ enthält oder ~ ist; benennen Sie das Profil zuerst um</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>bei der Anmeldung würde systemd den Programmpfad „%1“ ändern, der $, ` oder \ enthält</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>bei der Anmeldung würde systemd den Ordner „%1“ ändern, der % oder \ enthält</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>kein Persönlicher Ordner bekannt</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Fehler %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>Die Datei ist nicht als Programm markiert: Erlauben Sie in den Eigenschaften der Datei, sie auszuführen, oder führen Sie chmod +x für sie aus.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>Das Programm braucht Administratorrechte: Starten Sie es über „Als Administrator starten“ in seinem Menü.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>„%1“ kann nicht gestartet werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>Start fehlgeschlagen bei %1 von %Ln Programm des Profils „%2“:</numerusform>
            <numerusform>Start fehlgeschlagen bei %1 von %Ln Programmen des Profils „%2“:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>Nicht gefunden, übersprungen:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>Der Ordner, in dem das Programm starten soll, kann nicht verwendet werden: Wählen Sie in seinen Startoptionen einen anderen.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>Die Argumente des Programms können so, wie sie geschrieben sind, nicht gelesen werden: Korrigieren Sie sie in seinen Startoptionen.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>eine Wayland-Sitzung verrät nicht, zu welchem Programm ein Fenster gehört</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>es ist keine Anzeige vorhanden</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>libxcb (libxcb.so.1) kann nicht geladen werden</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>der X-Server antwortet nicht</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>Starten der Programme anhalten</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Keine Dateien</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>Bitte fügen Sie zuerst EXE-Dateien hinzu.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Ausführbare Dateien (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>Verknüpfungen (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>EXE-Dateien auswählen</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>Nicht unterstützter Pfad</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>Diese Datei kann nicht in einem Profil gespeichert werden, weil ihr Pfad einen Zeilenumbruch enthält oder mit Leerraum beginnt oder endet:
%1</numerusform>
            <numerusform>Diese Dateien können nicht in einem Profil gespeichert werden, weil ihre Pfade einen Zeilenumbruch enthalten oder mit Leerraum beginnen oder enden:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>Profil wählen:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Neues Profil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>Zu startende Programme</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>EXE-Dateien hinzufügen</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>Ausgewählte EXE entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>Verzögerung zwischen den Starts (Sekunden):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>Verzögerung zwischen den Starts (Sekunden)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>EXE-Dateien verzögert starten</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>Profil „%1“ wurde nicht gespeichert: Es konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>Lesen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>Profil „%1“ wurde nicht gespeichert: Es ist kein UTF-8-Text.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>Kein UTF-8-Text</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>Profil „%1“ ist kein UTF-8-Text; es wird angezeigt, aber nicht geändert.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Ungültiger Name</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Ein Profilname darf keine Pfadtrenner, Doppelpunkte oder Zeilenumbrüche enthalten und nicht „.“ oder „..“ sein.</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>Das Profil ist bereits vorhanden.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Profilname eingeben:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>Anlegen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Profil umbenennen</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>Neuen Profilnamen eingeben:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Umbenennen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>Zum Anwendungsmenü hinzufügen</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Profil umbenennen …</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Profilordner öffnen</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>eine Verknüpfung eines anderen Programms trägt diesen Namen</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>Eintrag fehlgeschlagen</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>ein Profil, dessen Name \ oder : enthält, kann nicht außerhalb des Fensters gestartet werden; benennen Sie es zuerst um</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>Die Programme des Profils „%1“ starten</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>Öffnen des Ordners fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Der Profilordner „%1“ konnte nicht geöffnet werden: Es konnte keine Dateiverwaltung gestartet werden.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>Profil „%1“ kann nicht in den Papierkorb verschoben werden. Endgültig löschen?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>Batchdateien (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>Nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>Dieses Programm starten</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>Als Administrator starten</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Enthaltenden Ordner öffnen</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Der Ordner „%1“ konnte nicht geöffnet werden: Es konnte keine Dateiverwaltung gestartet werden.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Auf dem Datenträger geändert</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>Profil „%1“ wurde von einem anderen Programm geändert; Ihre Änderung wurde nicht vorgenommen, und die Liste zeigt jetzt die Datei.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>Nicht hinzugefügt, da es keine Datei ist:
%1</numerusform>
            <numerusform>Nicht hinzugefügt, da es keine Dateien sind:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>Anhalten (%1 von %Ln gestartet)</numerusform>
            <numerusform>Anhalten (%1 von %Ln gestartet)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>Anhalten (%1 von %Ln gestartet, nächstes in %2)</numerusform>
            <numerusform>Anhalten (%1 von %Ln gestartet, nächstes in %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Zum Startmenü hinzufügen</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>Nicht hinzugefügt, da sie zum Verschieben gezogen wurden; ziehen Sie sie ohne Umschalt, um sie hinzuzufügen:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>Anhalten (%1/%Ln gestartet, %2 Fehler)</numerusform>
            <numerusform>Anhalten (%1/%Ln gestartet, %2 Fehler)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>Anhalten (%1/%Ln gestartet, %2 Fehler, nächstes in %3)</numerusform>
            <numerusform>Anhalten (%1/%Ln gestartet, %2 Fehler, nächstes in %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>Nicht gefunden: %1. Es bleibt in diesem Profil und startet wieder, sobald die Datei da ist.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; wird nicht ersetzt: Schreiben Sie den ganzen Pfad</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>Eine Zeile nennt eine Datei; geben Sie dem Programm seine Argumente in seinen Startoptionen</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 nicht gefunden: übersprungen</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>Keines der Programme des Profils „%1“ ist vorhanden.</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>Die Zeile enthält ein NUL-Zeichen, das kein Dateiname enthalten kann</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>Der Profilordner „%1“ kann nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>Profil „%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>Profil „%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>Profil „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>Profil „%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>Profil „%1“ in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>Profil „%1“ kann nicht in den Papierkorb verschoben werden. Endgültig löschen?</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>Profil „%1“ konnte nicht gelöscht werden: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>Profil „%1“ konnte nicht in „%2“ umbenannt werden: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Der Menüeintrag des Profils „%1“ konnte nicht hinzugefügt werden: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Der Anmeldeeintrag des Profils „%1“ konnte nicht hinzugefügt werden: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Der Menüeintrag des Profils „%1“ konnte nicht entfernt werden: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Der Anmeldeeintrag des Profils „%1“ konnte nicht entfernt werden: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>Nicht hinzugefügt, da sie bereits in der Liste steht:
%1</numerusform>
            <numerusform>Nicht hinzugefügt, da sie bereits in der Liste stehen:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>%1 konnte nicht gestartet werden
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>Start&amp;optionen …</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>Läuft bereits</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>„%1“ läuft bereits: nicht gestartet.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Ein Desktop-Eintrag startet, wie seine eigene Datei es vorgibt, mit ihren Argumenten und ihrem Ordner: Diese Optionen gibt es für ihn nicht.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Eine Verknüpfung startet, wie ihre eigene Datei es vorgibt, mit ihren Argumenten und ihrem Ordner: Diese Optionen gibt es für sie nicht.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>Startoptionen</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>Wie im Profil</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>Pause danach</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>&amp;Pause danach:</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>Auf sein &amp;Fenster warten</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>Längste Wartezeit auf sein Fenster</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>&amp;Höchstens warten:</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>&amp;Nicht, wenn es schon läuft</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumente</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argumente:</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>Argumente, wie das Programm sie erhält</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>Arbeitsverzeichnis des Launchers</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>Starten in</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>S&amp;tarten in:</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>Starten in</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>Seine Startoptionen sind nicht lesbar: Die Zeile bleibt, wie sie ist, und wird nicht verwendet.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>Pause danach: %1 s</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>Wartet auf sein Fenster, höchstens %1 s</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>Nicht gestartet, wenn es schon läuft</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Argumente: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>Startet in: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>Nicht in dieser Sitzung: Wayland verrät nicht, zu welchem Programm ein Fenster gehört.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>Nicht hier: Es gibt keine Anzeige für sein Fenster.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>Diese Argumente lassen sich nicht aufteilen: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>Das Programm erhält keine Argumente.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>Wie das Programm es erhält (%n):</numerusform>
            <numerusform>Wie das Programm sie erhält (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 läuft bereits: übersprungen</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>Warten auf das Fenster von %1</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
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
