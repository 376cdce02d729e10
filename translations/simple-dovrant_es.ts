<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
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
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>Inicia los programas del perfil &lt;nombre&gt; y sale.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nombre</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>Muestra los nombres de los perfiles, uno por línea, y sale.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>Inicia los programas de un perfil uno tras otro, con una pausa entre dos inicios.
Sin opciones se abre la ventana. Los perfiles se leen de la carpeta
«profiles» del directorio de trabajo, aquí:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opción desconocida «%1».</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opciones desconocidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>Nada que hacer: indique «%1», «%2», «%3» o «%4».</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>Retardo no válido «%1»: indique un número entero de segundos de 0 a %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Pruebe «%1».</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>Nunca muestra un cuadro de diálogo: informa de los problemas solo en la salida de error estándar.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>La opción «%1» solo puede indicarse una vez.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>Las opciones «%1» y «%2» no pueden indicarse juntas.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>La opción «%1» solo va con «%2».</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>Uso: %1 [--run &lt;nombre&gt; [--delay &lt;segundos&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>No se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>No hay ningún perfil «%1» en %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>Se omitió «%1»: no es texto UTF-8</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>Se omitió «%1»: no es un archivo existente</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>No se puede cargar la ventana: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licencia GPLv3+: GPL de GNU versión 3 o posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Esto es software libre: usted es libre de modificarlo y redistribuirlo.
No hay NINGUNA GARANTÍA, hasta donde lo permita la ley.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>Se ignoró «%1»: opciones que esta versión no puede leer</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>Segundos entre dos inicios, de 0 a 300 (por omisión, los del perfil o, si no, 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>No se puede leer el perfil «%1»: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«%1» ya se está ejecutando: no se inicia.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>Esperando la ventana de «%1».</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>No se esperan las ventanas: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>no es una entrada de aplicación ejecutable: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>no es un archivo de claves</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>no hay grupo [Desktop Entry]</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>su primer grupo no es [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>no hay clave Type</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type es %1, no Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>falta su programa TryExec %1</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>no hay clave Exec</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>comillas desparejadas en Exec</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>no hay programa en Exec</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>programa %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib no puede cargarla</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>directorio de trabajo %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>no se encontró ningún programa de terminal para Terminal=true</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>no se puede cargar GIO (libgio-2.0.so.0)</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>está oculta (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>las entradas de escritorio no pueden contener caracteres de control como tabulaciones</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>al iniciar sesión, systemd cambiaría un nombre de perfil que contiene $, ` o \ o que es ~; cambie antes el nombre del perfil</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>al iniciar sesión, systemd cambiaría la ruta del programa «%1», que contiene $, ` o \</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>al iniciar sesión, systemd cambiaría la carpeta «%1», que contiene % o \</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>no se conoce ninguna carpeta personal</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Error %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>No está marcado como programa: permita ejecutarlo en las propiedades del archivo o ejecute chmod +x sobre él.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>Necesita derechos de administrador: inícielo con «Iniciar como administrador» desde su menú.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>No se puede iniciar «%1»: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>Error al iniciar %1 de %Ln programa del perfil «%2»:</numerusform>
            <numerusform>Error al iniciar %1 de %Ln programas del perfil «%2»:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>No encontrados, omitidos:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>No se puede usar la carpeta en la que debe iniciarse: elija otra en sus opciones de inicio.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>Sus argumentos no se pueden leer tal como están escritos: corríjalos en sus opciones de inicio.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>una sesión de Wayland no indica a qué programa pertenece una ventana</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>no hay ninguna pantalla</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>no se puede cargar libxcb (libxcb.so.1)</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>el servidor X no responde</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>Dejar de iniciar programas</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>No hay archivos</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>Añada primero archivos EXE.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Archivos ejecutables (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>Accesos directos (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>Seleccionar archivos EXE</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>Ruta no admitida</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>Este archivo no puede guardarse en un perfil porque su ruta contiene un salto de línea o empieza o termina con espacios en blanco:
%1</numerusform>
            <numerusform>Estos archivos no pueden guardarse en un perfil porque sus rutas contienen un salto de línea o empiezan o terminan con espacios en blanco:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>Seleccionar perfil:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Nuevo perfil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>Programas que iniciar</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>Añadir EXE</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>Quitar EXE seleccionado</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>Retardo entre inicios (segundos):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>Retardo entre inicios (segundos)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>Iniciar EXE con retardo</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>No se guardó el perfil «%1»: no se pudo leer: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>Error de lectura</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>No se guardó el perfil «%1»: no es texto UTF-8.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>No es texto UTF-8</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>El perfil «%1» no es texto UTF-8; se muestra, pero no se modifica.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nombre no válido</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Un nombre de perfil no puede contener separadores de ruta, dos puntos ni saltos de línea, ni ser «.» o «..».</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Ya existe</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>El perfil ya existe.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Escriba el nombre del perfil:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>Error al crear</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Cambiar nombre del perfil</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>Escriba el nuevo nombre del perfil:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Error al cambiar el nombre</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>Añadir al menú de aplicaciones</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Cambiar nombre del perfil…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Abrir carpeta de perfiles</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>un acceso directo de otro programa tiene ese nombre</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>Error en la entrada</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>un perfil cuyo nombre contiene \ o : no puede iniciarse fuera de la ventana; cámbiele antes el nombre</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>Inicia los programas del perfil «%1»</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>Error al abrir la carpeta</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>No se pudo abrir la carpeta de perfiles «%1»: no se pudo iniciar ningún gestor de archivos.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>El perfil «%1» no se puede mover a la papelera. ¿Eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>Archivos por lotes (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>No añadidos</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>Iniciar este programa</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>Iniciar como administrador</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>Abrir carpeta contenedora</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar ruta</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>No se pudo abrir la carpeta «%1»: no se pudo iniciar ningún gestor de archivos.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Cambiado en el disco</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>Otro programa ha modificado el perfil «%1»; su cambio no se ha hecho y la lista muestra ahora el archivo.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>No se añadió porque no es un archivo:
%1</numerusform>
            <numerusform>No se añadieron porque no son archivos:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>Detener (%1 de %Ln iniciado)</numerusform>
            <numerusform>Detener (%1 de %Ln iniciados)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>Detener (%1 de %Ln iniciado, siguiente en %2)</numerusform>
            <numerusform>Detener (%1 de %Ln iniciados, siguiente en %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Añadir al menú Inicio</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>No se añadieron porque se arrastraron para moverlos; arrástrelos sin Mayús para añadirlos:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>Detener (%1 de %Ln iniciado, %2 con error)</numerusform>
            <numerusform>Detener (%1 de %Ln iniciados, %2 con error)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>Detener (%1 de %Ln iniciado, %2 con error, siguiente en %3)</numerusform>
            <numerusform>Detener (%1 de %Ln iniciados, %2 con error, siguiente en %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>No encontrado: %1. Se queda en este perfil y volverá a iniciarse en cuanto el archivo esté ahí.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; no se expande: escriba la ruta completa</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>Una línea nombra un solo archivo; dé al programa sus argumentos en sus opciones de inicio</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 no encontrado: se omite</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>Ninguno de los programas del perfil «%1» está disponible.</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>La línea contiene un carácter NUL, que ningún nombre de archivo puede contener</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>No se puede crear la carpeta de perfiles «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>No se pudo leer el perfil «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>No se pudo guardar el perfil «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>No se pudo crear el perfil «%1»: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>¿Mover el perfil «%1» a la Papelera de reciclaje?</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>¿Mover el perfil «%1» a la papelera?</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>El perfil «%1» no se puede mover a la Papelera de reciclaje. ¿Eliminarlo definitivamente?</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>No se pudo eliminar el perfil «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>No se pudo cambiar el nombre del perfil «%1» a «%2»: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>No se pudo añadir la entrada de menú del perfil «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>No se pudo añadir la entrada de inicio de sesión del perfil «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>No se pudo quitar la entrada de menú del perfil «%1»: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>No se pudo quitar la entrada de inicio de sesión del perfil «%1»: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>No se añadió porque ya está en la lista:
%1</numerusform>
            <numerusform>No se añadieron porque ya están en la lista:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>No se pudo iniciar %1
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>&amp;Opciones de inicio…</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>Ya en ejecución</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>«%1» ya se está ejecutando: no se ha iniciado.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Una entrada de escritorio se inicia como indica su propio archivo, con sus argumentos y su carpeta: estas opciones no se ofrecen para ella.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Un acceso directo se inicia como indica su propio archivo, con sus argumentos y su carpeta: estas opciones no se ofrecen para él.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>Opciones de inicio</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>Programa:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> s</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>Como el perfil</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>Pausa después</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>&amp;Pausa después:</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>Esperar a su &amp;ventana</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>Espera máxima de su ventana</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>Esperar como &amp;máximo:</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>&amp;No si ya se está ejecutando</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>Argumentos</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>&amp;Argumentos:</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>Argumentos tal como los recibe el programa</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>La carpeta de trabajo del lanzador</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>Iniciar en</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>&amp;Examinar…</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>&amp;Iniciar en:</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>Iniciar en</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>Sus opciones de inicio no se pueden leer: la línea se conserva tal cual y no se usa.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>Pausa después: %1 s</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>Espera a su ventana, como máximo %1 s</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>No se inicia si ya se está ejecutando</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Argumentos: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>Se inicia en: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>No en esta sesión: Wayland no indica a qué programa pertenece una ventana.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>Aquí no: no hay pantalla para su ventana.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>Estos argumentos no se pueden separar: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>El programa no recibe argumentos.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>Tal como lo recibe el programa (%n):</numerusform>
            <numerusform>Tal como los recibe el programa (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 ya se está ejecutando: se omite</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>Esperando la ventana de %1</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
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
