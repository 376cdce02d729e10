<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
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
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>Запустить программы профиля &lt;имя&gt; и выйти.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>секунды</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>Вывести имена профилей, по одному в строке, и выйти.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>Запускает программы профиля одну за другой, с паузой между двумя запусками.
Без параметров открывается окно. Профили читаются из папки
«profiles» в рабочем каталоге, здесь:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Неизвестный параметр «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Неизвестные параметры: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>Нечего делать: укажите «%1», «%2», «%3» или «%4».</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>Недопустимая задержка «%1»: укажите целое число секунд от 0 до %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Попробуйте «%1».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>Никогда не показывать окно сообщения: сообщать о проблемах только в стандартный поток ошибок.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>Параметр «%1» можно указать только один раз.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>Параметры «%1» и «%2» нельзя указывать вместе.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>Параметр «%1» используется только вместе с «%2».</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>Использование: %1 [--run &lt;имя&gt; [--delay &lt;секунды&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Не удаётся писать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>Нет профиля «%1» в %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>Пропущено «%1»: это не текст UTF-8</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>Пропущено «%1»: такого файла нет</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>Не удаётся загрузить окно: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Лицензия GPLv3+: GNU GPL версии 3 или новее &lt;https://gnu.org/licenses/gpl.html&gt;.
Это свободная программа: вы можете изменять и распространять её.
Нет НИКАКИХ ГАРАНТИЙ в пределах, допускаемых законом.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>Не учтено «%1»: параметры, которые эта версия не может прочитать</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>Секунды между двумя запусками, от 0 до 300 (по умолчанию — из профиля, иначе 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>Не удаётся прочитать профиль «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>Программа «%1» уже работает: не запущена.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>Ожидание окна программы «%1».</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>Окна не ожидаются: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>это не запускаемый ярлык приложения: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>это не файл ключей</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>нет группы [Desktop Entry]</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>его первая группа — не [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>нет ключа Type</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type равен %1, а не Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>его программа TryExec %1 отсутствует</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>нет ключа Exec</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>непарные кавычки в Exec</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>нет программы в Exec</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>программа %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib не может его загрузить</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>рабочий каталог %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>не найдена программа терминала для Terminal=true</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>не удаётся загрузить GIO (libgio-2.0.so.0)</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>он скрыт (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>ярлыки рабочего стола не могут содержать управляющие символы, например табуляцию</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>при входе в систему systemd изменил бы имя профиля, содержащее $, ` или \ либо равное ~; сначала переименуйте профиль</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>при входе в систему systemd изменил бы путь программы «%1», содержащий $, ` или \</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>при входе в систему systemd изменил бы папку «%1», содержащую % или \</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>домашняя папка неизвестна</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Ошибка %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>Файл не помечен как программа: разрешите его выполнение в свойствах файла или выполните для него chmod +x.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>Программе нужны права администратора: запустите её командой «Запустить от имени администратора» из её меню.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>Не удаётся запустить «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>Не удалось запустить %1 из %Ln программы профиля «%2»:</numerusform>
            <numerusform>Не удалось запустить %1 из %Ln программ профиля «%2»:</numerusform>
            <numerusform>Не удалось запустить %1 из %Ln программ профиля «%2»:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>Не найдены, пропущены:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>Папку, в которой программа должна запускаться, нельзя использовать: выберите другую в её параметрах запуска.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>Аргументы программы нельзя прочитать в том виде, в каком они записаны: исправьте их в её параметрах запуска.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>сеанс Wayland не сообщает, какой программе принадлежит окно</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>нет дисплея</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>не удаётся загрузить libxcb (libxcb.so.1)</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>X-сервер не отвечает</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>Прекратить запуск программ</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Нет файлов</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>Сначала добавьте файлы EXE.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Исполняемые файлы (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>Ярлыки (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>Выбор файлов EXE</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>Неподдерживаемый путь</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>Этот файл нельзя сохранить в профиле: его путь содержит перевод строки либо начинается или заканчивается пробелом:
%1</numerusform>
            <numerusform>Эти файлы нельзя сохранить в профиле: их пути содержат перевод строки либо начинаются или заканчиваются пробелом:
%1</numerusform>
            <numerusform>Эти файлы нельзя сохранить в профиле: их пути содержат перевод строки либо начинаются или заканчиваются пробелом:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>Профиль:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Новый профиль</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>Программы для запуска</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>Добавить EXE</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>Убрать выбранный EXE</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>Задержка между запусками (секунды):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>Задержка между запусками (секунды)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>Запустить EXE с задержкой</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>Профиль «%1» не сохранён: его не удалось прочитать: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>Ошибка чтения</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>Профиль «%1» не сохранён: это не текст UTF-8.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>Не текст UTF-8</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>Профиль «%1» — не текст UTF-8; он показан, но не будет изменён.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Недопустимое имя</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Имя профиля не может содержать разделители пути, двоеточия и переводы строки, а также быть «.» или «..».</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Уже существует</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>Такой профиль уже существует.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Введите имя профиля:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>Ошибка создания</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Ошибка удаления</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Переименовать профиль</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>Введите новое имя профиля:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Ошибка переименования</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>Добавить в меню приложений</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Переименовать профиль…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Открыть папку профилей</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>ярлык другой программы уже носит это имя</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>Ошибка ярлыка</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>профиль, имя которого содержит \ или :, нельзя запустить вне окна; сначала переименуйте его</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>Запустить программы профиля «%1»</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>Ошибка открытия папки</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Не удалось открыть папку профилей «%1»: не удалось запустить ни один файловый менеджер.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>Профиль «%1» нельзя переместить в корзину. Удалить его навсегда?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>Пакетные файлы (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>Не добавлено</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>Запустить эту программу</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>Запустить от имени администратора</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Открыть папку с файлом</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Копировать путь</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Убрать</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Не удалось открыть папку «%1»: не удалось запустить ни один файловый менеджер.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Изменён на диске</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>Профиль «%1» изменён другой программой; ваше изменение не внесено, и список теперь показывает файл.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>Не добавлено, так как это не файл:
%1</numerusform>
            <numerusform>Не добавлено, так как это не файлы:
%1</numerusform>
            <numerusform>Не добавлено, так как это не файлы:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>Стоп (запущено %1 из %Ln)</numerusform>
            <numerusform>Стоп (запущено %1 из %Ln)</numerusform>
            <numerusform>Стоп (запущено %1 из %Ln)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>Стоп (запущено %1 из %Ln, следующая через %2)</numerusform>
            <numerusform>Стоп (запущено %1 из %Ln, следующая через %2)</numerusform>
            <numerusform>Стоп (запущено %1 из %Ln, следующая через %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Добавить в меню «Пуск»</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>Не добавлено, так как их перетащили для перемещения; перетащите их без Shift, чтобы добавить:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>Стоп (запущено %1/%Ln, сбоев: %2)</numerusform>
            <numerusform>Стоп (запущено %1/%Ln, сбоев: %2)</numerusform>
            <numerusform>Стоп (запущено %1/%Ln, сбоев: %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>Стоп (запущено %1/%Ln, сбоев: %2, следующая через %3)</numerusform>
            <numerusform>Стоп (запущено %1/%Ln, сбоев: %2, следующая через %3)</numerusform>
            <numerusform>Стоп (запущено %1/%Ln, сбоев: %2, следующая через %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>Не найден: %1. Он остаётся в этом профиле и снова запустится, как только файл появится.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; не раскрывается: укажите полный путь</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>Строка называет один файл; аргументы программы укажите в её параметрах запуска</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 не найден: пропущен</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>Ни одной из программ профиля «%1» нет на месте.</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>Строка содержит символ NUL, который не может входить в имя файла</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>Не удаётся создать папку профилей «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>Не удалось прочитать профиль «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>Не удалось сохранить профиль «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>Не удалось создать профиль «%1»: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>Переместить профиль «%1» в корзину?</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>Переместить профиль «%1» в корзину?</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>Профиль «%1» нельзя переместить в корзину. Удалить его навсегда?</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>Не удалось удалить профиль «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>Не удалось переименовать профиль «%1» в «%2»: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Не удалось добавить пункт меню профиля «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Не удалось добавить автозапуск профиля «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Не удалось убрать пункт меню профиля «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Не удалось убрать автозапуск профиля «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>Не добавлено, так как уже есть в списке:
%1</numerusform>
            <numerusform>Не добавлено, так как уже есть в списке:
%1</numerusform>
            <numerusform>Не добавлено, так как уже есть в списке:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>Не удалось запустить %1
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>&amp;Параметры запуска…</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>Уже работает</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«%1» уже работает: запуск пропущен.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Файл .desktop запускается так, как указано в нём самом, со своими аргументами и папкой: эти параметры для него недоступны.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Ярлык запускается так, как указано в нём самом, со своими аргументами и папкой: эти параметры для него недоступны.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>Параметры запуска</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> с</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>Как в профиле</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>Пауза после неё</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>&amp;Пауза после неё:</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>Ждать её &amp;окна</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>Наибольшее ожидание её окна</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>Ждать не &amp;дольше:</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>&amp;Не запускать, если уже работает</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Аргументы</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Аргументы:</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>Аргументы в том виде, в каком их получит программа</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>Рабочая папка лаунчера</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>Папка запуска</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>О&amp;бзор…</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>&amp;Запускать в:</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>Папка запуска</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>Её параметры запуска не читаются: строка остаётся как есть и не используется.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>Пауза после неё: %1 с</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>Ждёт её окна, не дольше %1 с</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>Не запускается, если уже работает</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Аргументы: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>Запускается в: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>Не в этом сеансе: Wayland не сообщает, какой программе принадлежит окно.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>Не здесь: нет дисплея для её окна.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>Эти аргументы нельзя разделить: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>Программа не получает аргументов.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>Программа получит (%n):</numerusform>
            <numerusform>Программа получит (%n):</numerusform>
            <numerusform>Программа получит (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 уже работает: пропущен</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>Ожидание окна программы %1</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>это не обычный файл</translation>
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
