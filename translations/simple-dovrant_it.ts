<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>Avvia i programmi del profilo &lt;nome&gt;, poi esce.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondi</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>Stampa i nomi dei profili, uno per riga, ed esce.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>Avvia i programmi di un profilo uno dopo l&apos;altro, con una pausa tra due avvii.
Senza opzioni si apre la finestra. I profili vengono letti dalla cartella
«profiles» nella directory di lavoro, qui:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opzione sconosciuta «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opzioni sconosciute: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>Niente da fare: indicare «%1», «%2», «%3» o «%4».</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>Ritardo non valido «%1»: indicare un numero intero di secondi da 0 a %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Provare «%1».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>Non mostra mai una finestra di dialogo: segnala i problemi solo sullo standard error.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>L&apos;opzione «%1» può essere indicata una sola volta.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>Le opzioni «%1» e «%2» non possono essere indicate insieme.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>L&apos;opzione «%1» va usata solo con «%2».</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>Uso: %1 [--run &lt;nome&gt; [--delay &lt;secondi&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Impossibile scrivere sullo standard output: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>Nessun profilo «%1» in %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>«%1» saltato: non è testo UTF-8</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>«%1» saltato: non è un file esistente</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>Impossibile caricare la finestra: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licenza GPLv3+: GNU GPL versione 3 o successive &lt;https://gnu.org/licenses/gpl.html&gt;.
Questo è software libero: potete modificarlo e ridistribuirlo liberamente.
Non c’è ALCUNA GARANZIA, nei limiti consentiti dalla legge.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>«%1» non considerato: opzioni che questa versione non sa leggere</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>Secondi tra due avvii, da 0 a 300 (predefiniti quelli del profilo, altrimenti 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile leggere il profilo «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«%1» è già in esecuzione: non avviato.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>In attesa della finestra di «%1».</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>Nessuna attesa delle finestre: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>non è una voce di applicazione avviabile: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>non è un file di chiavi</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>nessun gruppo [Desktop Entry]</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>il suo primo gruppo non è [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>nessuna chiave Type</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type è %1, non Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>il suo programma TryExec %1 non c&apos;è</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>nessuna chiave Exec</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>virgolette non bilanciate in Exec</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>nessun programma in Exec</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>programma %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib non riesce a caricarla</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>directory di lavoro %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>nessun programma di terminale trovato per Terminal=true</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>impossibile caricare GIO (libgio-2.0.so.0)</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>è nascosta (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>le voci desktop non possono contenere caratteri di controllo come le tabulazioni</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>all&apos;accesso, systemd cambierebbe un nome di profilo che contiene $, ` o \ o che è ~; rinominare prima il profilo</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>all&apos;accesso, systemd cambierebbe il percorso del programma «%1», che contiene $, ` o \</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>all&apos;accesso, systemd cambierebbe la cartella «%1», che contiene % o \</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>nessuna cartella home conosciuta</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Errore %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>Non è contrassegnato come programma: consentirne l&apos;esecuzione nelle proprietà del file, o eseguire chmod +x su di esso.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>Richiede i diritti di amministratore: avviarlo con «Avvia come amministratore» dal suo menu.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>Impossibile avviare «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>Impossibile avviare %1 di %Ln programma del profilo «%2»:</numerusform>
            <numerusform>Impossibile avviare %1 di %Ln programmi del profilo «%2»:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>Non trovati, saltati:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>La cartella in cui deve avviarsi non è utilizzabile: sceglierne un&apos;altra nelle sue opzioni di avvio.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>I suoi argomenti non si possono leggere così come sono scritti: correggerli nelle sue opzioni di avvio.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>una sessione Wayland non indica a quale programma appartiene una finestra</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>non c&apos;è alcun display</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>impossibile caricare libxcb (libxcb.so.1)</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>il server X non risponde</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>Interrompi l&apos;avvio dei programmi</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>Aggiungere prima dei file EXE.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>File eseguibili (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>Collegamenti (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>Seleziona file EXE</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>Percorso non supportato</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>Questo file non può essere conservato in un profilo, perché il suo percorso contiene un a capo o inizia o finisce con uno spazio:
%1</numerusform>
            <numerusform>Questi file non possono essere conservati in un profilo, perché il loro percorso contiene un a capo o inizia o finisce con uno spazio:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>Seleziona profilo:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nuovo profilo</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>Programmi da avviare</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>Aggiungi EXE</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>Rimuovi EXE selezionato</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Sposta su</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Sposta giù</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>Ritardo tra gli avvii (secondi):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>Ritardo tra gli avvii (secondi)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>Avvia EXE con ritardo</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>Il profilo «%1» non è stato salvato: non è stato possibile leggerlo: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>Lettura non riuscita</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>Il profilo «%1» non è stato salvato: non è testo UTF-8.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>Non è testo UTF-8</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>Il profilo «%1» non è testo UTF-8; viene mostrato ma non modificato.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Non salvato</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nome non valido</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nome di profilo non può contenere separatori di percorso, due punti o a capo, né essere «.» o «..».</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Già esistente</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>Il profilo esiste già.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Inserire il nome del profilo:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>Creazione non riuscita</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Rinomina profilo</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>Inserire il nuovo nome del profilo:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Rinomina non riuscita</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>Aggiungi al menu delle applicazioni</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Avvia all&apos;accesso</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Rinomina profilo…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Apri cartella dei profili</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>un collegamento di un altro programma ha quel nome</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>Voce non riuscita</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>un profilo il cui nome contiene \ o : non può essere avviato fuori dalla finestra; rinominarlo prima</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>Avvia i programmi del profilo «%1»</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>Apertura della cartella non riuscita</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Impossibile aprire la cartella dei profili «%1»: non è stato possibile avviare nessun gestore di file.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>Il profilo «%1» non può essere spostato nel cestino. Eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>File batch (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>Non aggiunti</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>Avvia questo programma</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>Avvia come amministratore</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Apri cartella contenitore</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copia percorso</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Impossibile aprire la cartella «%1»: non è stato possibile avviare nessun gestore di file.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Modificato sul disco</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>Il profilo «%1» è stato modificato da un altro programma; la modifica non è stata applicata e l’elenco ora mostra il file.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>Non aggiunto perché non è un file:
%1</numerusform>
            <numerusform>Non aggiunti perché non sono file:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>Interrompi (%1 di %Ln avviato)</numerusform>
            <numerusform>Interrompi (%1 di %Ln avviati)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>Interrompi (%1 di %Ln avviato, prossimo tra %2)</numerusform>
            <numerusform>Interrompi (%1 di %Ln avviati, prossimo tra %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Aggiungi al menu Start</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>Non aggiunti perché sono stati trascinati per essere spostati; trascinali senza Maiusc per aggiungerli:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>Interrompi (%1 di %Ln avviato, %2 con errore)</numerusform>
            <numerusform>Interrompi (%1 di %Ln avviati, %2 con errore)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>Interrompi (%1 di %Ln avviato, %2 con errore, prossimo tra %3)</numerusform>
            <numerusform>Interrompi (%1 di %Ln avviati, %2 con errore, prossimo tra %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>Non trovato: %1. Resta in questo profilo e si avvierà di nuovo appena il file ci sarà.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; non viene espanso: scrivi il percorso completo</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>Una riga indica un solo file; dai al programma i suoi argomenti nelle sue opzioni di avvio</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 non trovato: saltato</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>Nessuno dei programmi del profilo «%1» è presente.</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>La riga contiene un carattere NUL, che nessun nome di file può contenere</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>Impossibile creare la cartella dei profili «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile leggere il profilo «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile salvare il profilo «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile creare il profilo «%1»: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>Spostare il profilo «%1» nel Cestino?</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>Spostare il profilo «%1» nel cestino?</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>Il profilo «%1» non può essere spostato nel Cestino. Eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile eliminare il profilo «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>Impossibile rinominare il profilo «%1» in «%2»: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile aggiungere la voce di menu del profilo «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile aggiungere la voce di avvio all&apos;accesso del profilo «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile rimuovere la voce di menu del profilo «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Impossibile rimuovere la voce di avvio all&apos;accesso del profilo «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>Non aggiunto perché è già nell&apos;elenco:
%1</numerusform>
            <numerusform>Non aggiunti perché sono già nell&apos;elenco:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>Impossibile avviare %1
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>&amp;Opzioni di avvio…</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>Già in esecuzione</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«%1» è già in esecuzione: non avviato.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Una voce del desktop si avvia come dice il suo stesso file, con i suoi argomenti e la sua cartella: queste scelte non sono offerte per essa.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Un collegamento si avvia come dice il suo stesso file, con i suoi argomenti e la sua cartella: queste scelte non sono offerte per esso.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>Opzioni di avvio</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programma:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>Come il profilo</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>Pausa dopo</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>&amp;Pausa dopo:</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>Attendi la sua &amp;finestra</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>Attesa massima della sua finestra</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>Attendi al &amp;massimo:</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>&amp;Non se è già in esecuzione</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argomenti</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argomenti:</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>Argomenti come li riceve il programma</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>La cartella di lavoro del launcher</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>Avvia in</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Sfoglia…</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>A&amp;vvia in:</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>Avvia in</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>Le sue opzioni di avvio non si possono leggere: la riga resta com’è e non viene usata.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>Pausa dopo: %1 s</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>Attende la sua finestra, al massimo %1 s</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>Non avviato se è già in esecuzione</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Argomenti: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>Si avvia in: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>Non in questa sessione: Wayland non dice a quale programma appartiene una finestra.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>Non qui: non c’è un display per la sua finestra.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>Questi argomenti non si possono separare: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>Il programma non riceve argomenti.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>Come lo riceve il programma (%n):</numerusform>
            <numerusform>Come li riceve il programma (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 già in esecuzione: saltato</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>In attesa della finestra di %1</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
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
