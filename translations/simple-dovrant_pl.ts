<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Wyświetla tę pomoc i kończy działanie.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Wyświetla wersję i kończy działanie.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>Uruchamia programy profilu &lt;nazwa&gt;, a następnie kończy działanie.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nazwa</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>sekundy</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>Wypisuje nazwy profili, po jednej w wierszu, i kończy działanie.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>Uruchamia programy profilu jeden po drugim, z przerwą między kolejnymi uruchomieniami.
Bez opcji otwiera się okno. Profile są odczytywane z katalogu
„profiles” w katalogu roboczym, tutaj:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Nieznana opcja „%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Nieznane opcje: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>Nic do zrobienia: podaj „%1”, „%2”, „%3” lub „%4”.</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>Nieprawidłowe opóźnienie „%1”: podaj całkowitą liczbę sekund od 0 do %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Więcej informacji: „%1”.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>Nigdy nie wyświetla okna komunikatu: zgłasza problemy tylko na standardowe wyjście błędów.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>Opcję „%1” można podać tylko raz.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>Nie można podać jednocześnie opcji „%1” i „%2”.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>Opcję „%1” można podać tylko razem z „%2”.</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>Użycie: %1 [--run &lt;nazwa&gt; [--delay &lt;sekundy&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Nie można pisać na standardowe wyjście: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>Brak profilu „%1” w %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>Pominięto „%1”: to nie jest tekst UTF-8</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>Pominięto „%1”: taki plik nie istnieje</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>Nie można wczytać okna: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencja GPLv3+: GNU GPL w wersji 3 lub późniejszej &lt;https://gnu.org/licenses/gpl.html&gt;.
To jest wolne oprogramowanie: można je zmieniać i rozpowszechniać.
Nie ma ŻADNEJ GWARANCJI w granicach dopuszczalnych przez prawo.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>Zignorowano „%1”: opcje, których ta wersja nie potrafi odczytać</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>Liczba sekund między kolejnymi uruchomieniami, od 0 do 300 (domyślnie wartość z profilu, a bez niej 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>Nie można odczytać profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>„%1” już działa: nie uruchomiono.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>Oczekiwanie na okno programu „%1”.</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>Bez czekania na okna: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>to nie jest uruchamialny wpis aplikacji: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>to nie jest plik klucza</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>brak grupy [Desktop Entry]</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>jego pierwszą grupą nie jest [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>brak klucza Type</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type ma wartość %1, a nie Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>brak programu %1 podanego w kluczu TryExec</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>brak klucza Exec</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>niesparowane cudzysłowy w kluczu Exec</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>brak programu w kluczu Exec</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>program %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib nie może go wczytać</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>katalog roboczy %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>nie znaleziono programu terminala dla Terminal=true</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>nie można wczytać GIO (libgio-2.0.so.0)</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>jest ukryty (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>wpisy pulpitu nie mogą zawierać znaków sterujących, takich jak tabulatory</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>przy logowaniu systemd zmieniłby nazwę profilu, która zawiera $, ` lub \ albo jest ~; najpierw zmień nazwę profilu</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>przy logowaniu systemd zmieniłby ścieżkę programu „%1”, która zawiera $, ` lub \</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>przy logowaniu systemd zmieniłby katalog „%1”, który zawiera % lub \</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>nie jest znany katalog domowy</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Błąd %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>Plik nie jest oznaczony jako program: zezwól na jego wykonywanie we właściwościach pliku albo wykonaj na nim chmod +x.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>Program wymaga uprawnień administratora: uruchom go poleceniem „Uruchom jako administrator” z jego menu.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>Nie można uruchomić „%1”: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>Nie można uruchomić %1 z %Ln programu profilu „%2”:</numerusform>
            <numerusform>Nie można uruchomić %1 z %Ln programów profilu „%2”:</numerusform>
            <numerusform>Nie można uruchomić %1 z %Ln programów profilu „%2”:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>Nie znaleziono, pominięto:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>Nie można użyć folderu, w którym program ma się uruchomić: wybierz inny w jego opcjach uruchamiania.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>Nie można odczytać argumentów w postaci, w jakiej je zapisano: popraw je w opcjach uruchamiania programu.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>sesja Wayland nie podaje, do którego programu należy okno</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>brak ekranu</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>nie można wczytać libxcb (libxcb.so.1)</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>serwer X nie odpowiada</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>Przerwij uruchamianie programów</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Brak plików</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>Najpierw dodaj pliki EXE.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Pliki wykonywalne (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>Skróty (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>Wybierz pliki EXE</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>Nieobsługiwana ścieżka</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>Tego pliku nie można zapisać w profilu, ponieważ jego ścieżka zawiera znak nowego wiersza albo zaczyna się lub kończy białym znakiem:
%1</numerusform>
            <numerusform>Tych plików nie można zapisać w profilu, ponieważ ich ścieżki zawierają znak nowego wiersza albo zaczynają się lub kończą białym znakiem:
%1</numerusform>
            <numerusform>Tych plików nie można zapisać w profilu, ponieważ ich ścieżki zawierają znak nowego wiersza albo zaczynają się lub kończą białym znakiem:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>Wybierz profil:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nowy profil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>Programy do uruchomienia</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>Dodaj pliki EXE</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>Usuń zaznaczony plik EXE</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Przenieś w górę</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Przenieś w dół</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>Opóźnienie między uruchomieniami (w sekundach):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>Opóźnienie między uruchomieniami (w sekundach)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>Uruchom pliki EXE z opóźnieniem</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>Profil „%1” nie został zapisany, ponieważ nie można go było odczytać: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>Błąd odczytu</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>Profil „%1” nie został zapisany, ponieważ nie jest tekstem UTF-8.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>Kodowanie inne niż UTF-8</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>Profil „%1” nie jest tekstem UTF-8; jest wyświetlany, ale nie będzie zmieniany.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Nie zapisano</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Błąd zapisu</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nieprawidłowa nazwa</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Nazwa profilu nie może zawierać separatorów ścieżki, dwukropków ani znaków nowego wiersza i nie może brzmieć „.” ani „..”.</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Już istnieje</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>Profil już istnieje.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Podaj nazwę profilu:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>Błąd tworzenia</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Błąd usuwania</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Zmień nazwę profilu</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>Podaj nową nazwę profilu:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Błąd zmiany nazwy</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>Dodaj do menu aplikacji</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Zmień nazwę profilu...</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Otwórz katalog profili</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>istnieje już skrót innego programu o tej nazwie</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>Błąd skrótu</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>profilu, którego nazwa zawiera \ lub :, nie można uruchomić spoza okna; najpierw zmień jego nazwę</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>Uruchamia programy profilu „%1”</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>Błąd otwierania katalogu</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Nie można otworzyć katalogu profili „%1”: nie udało się uruchomić żadnego menedżera plików.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>Nie można przenieść profilu „%1” do kosza. Usunąć go na stałe?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>Pliki wsadowe (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>Nie dodano</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>Uruchom ten program</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>Uruchom jako administrator</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Otwórz katalog zawierający</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Kopiuj ścieżkę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Nie można otworzyć katalogu „%1”: nie udało się uruchomić żadnego menedżera plików.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Zmieniono na dysku</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>Profil „%1” został zmieniony przez inny program; Twoja zmiana nie została wprowadzona, a lista pokazuje teraz plik.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>Nie dodano, ponieważ nie jest to plik:
%1</numerusform>
            <numerusform>Nie dodano, ponieważ nie są to pliki:
%1</numerusform>
            <numerusform>Nie dodano, ponieważ nie są to pliki:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>Zatrzymaj (uruchomiono %1 z %Ln)</numerusform>
            <numerusform>Zatrzymaj (uruchomiono %1 z %Ln)</numerusform>
            <numerusform>Zatrzymaj (uruchomiono %1 z %Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>Zatrzymaj (uruchomiono %1 z %Ln, następny za %2)</numerusform>
            <numerusform>Zatrzymaj (uruchomiono %1 z %Ln, następny za %2)</numerusform>
            <numerusform>Zatrzymaj (uruchomiono %1 z %Ln, następny za %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Dodaj do menu Start</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>Nie dodano, ponieważ przeciągnięto je w celu przeniesienia; przeciągnij je bez klawisza Shift, aby je dodać:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>Zatrzymaj (uruchomiono %1/%Ln, błędy: %2)</numerusform>
            <numerusform>Zatrzymaj (uruchomiono %1/%Ln, błędy: %2)</numerusform>
            <numerusform>Zatrzymaj (uruchomiono %1/%Ln, błędy: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>Zatrzymaj (uruchomiono %1/%Ln, błędy: %2, za %3)</numerusform>
            <numerusform>Zatrzymaj (uruchomiono %1/%Ln, błędy: %2, za %3)</numerusform>
            <numerusform>Zatrzymaj (uruchomiono %1/%Ln, błędy: %2, za %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>Nie znaleziono: %1. Zostaje w tym profilu i znów będzie uruchamiany, gdy plik się pojawi.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; nie jest rozwijane: wpisz pełną ścieżkę</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>Wiersz wskazuje jeden plik; argumenty programu podaj w jego opcjach uruchamiania</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>Nie znaleziono %1: pominięto</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>Żadnego z programów profilu „%1” nie ma na miejscu.</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>Wiersz zawiera znak NUL, którego nie może zawierać żadna nazwa pliku</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>Nie można utworzyć katalogu profili „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>Nie można odczytać profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>Nie można zapisać profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>Nie można utworzyć profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>Przenieść profil „%1” do Kosza?</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>Przenieść profil „%1” do kosza?</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>Nie można przenieść profilu „%1” do Kosza. Usunąć go na stałe?</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>Nie można usunąć profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>Nie można zmienić nazwy profilu „%1” na „%2”: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Nie można dodać wpisu menu profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Nie można dodać wpisu autostartu profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Nie można usunąć wpisu menu profilu „%1”: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Nie można usunąć wpisu autostartu profilu „%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>Nie dodano, ponieważ jest już na liście:
%1</numerusform>
            <numerusform>Nie dodano, ponieważ są już na liście:
%1</numerusform>
            <numerusform>Nie dodano, ponieważ są już na liście:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>Nie udało się uruchomić %1
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>&amp;Opcje uruchamiania…</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>Już działa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>„%1” już działa: nie uruchomiono.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Wpis pulpitu uruchamia się tak, jak mówi jego własny plik, z jego argumentami i folderem: te opcje nie są dla niego dostępne.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Skrót uruchamia się tak, jak mówi jego własny plik, z jego argumentami i folderem: te opcje nie są dla niego dostępne.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>Opcje uruchamiania</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Program:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>Jak w profilu</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>Pauza po nim</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>&amp;Pauza po nim:</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>Czekaj na jego &amp;okno</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>Najdłuższe czekanie na jego okno</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>Czekaj naj&amp;wyżej:</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>&amp;Nie, gdy już działa</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumenty</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argumenty:</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>Argumenty tak, jak otrzymuje je program</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>Folder roboczy programu uruchamiającego</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>Uruchom w</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>Prze&amp;glądaj…</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>&amp;Uruchom w:</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>Uruchom w</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>Jego opcji uruchamiania nie da się odczytać: wiersz zostaje bez zmian i nie jest używany.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>Pauza po nim: %1 s</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>Czeka na jego okno, najwyżej %1 s</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>Nie jest uruchamiany, gdy już działa</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Argumenty: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>Uruchamia się w: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>Nie w tej sesji: Wayland nie mówi, do którego programu należy okno.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>Nie tutaj: nie ma ekranu dla jego okna.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>Tych argumentów nie da się rozdzielić: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>Program nie otrzymuje argumentów.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>Tak otrzymuje go program (%n):</numerusform>
            <numerusform>Tak otrzymuje je program (%n):</numerusform>
            <numerusform>Tak otrzymuje je program (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 już działa: pominięto</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>Oczekiwanie na okno programu %1</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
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
