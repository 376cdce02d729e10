<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>Inicia os programas do perfil &lt;nome&gt; e sai.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nome</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>Mostra os nomes dos perfis, um por linha, e sai.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>Inicia os programas de um perfil um após o outro, com uma pausa entre dois inícios.
Sem opções, a janela é aberta. Os perfis são lidos da pasta
“profiles” no diretório de trabalho, aqui:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>Opção desconhecida “%1”.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>Opções desconhecidas: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado “%1”.</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>Nada a fazer: informe “%1”, “%2”, “%3” ou “%4”.</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>Intervalo inválido “%1”: informe um número inteiro de segundos de 0 a %2.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>Tente “%1”.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>Nunca mostra uma caixa de diálogo: informa os problemas apenas na saída de erro padrão.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>A opção “%1” só pode ser informada uma vez.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>As opções “%1” e “%2” não podem ser informadas juntas.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>A opção “%1” só pode ser usada com “%2”.</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>Uso: %1 [--run &lt;nome&gt; [--delay &lt;segundos&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Não foi possível escrever na saída padrão: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>Nenhum perfil “%1” em %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>“%1” ignorado: não é texto UTF-8</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>“%1” ignorado: não é um arquivo existente</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>Não foi possível carregar a janela: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>Licença GPLv3+: GNU GPL versão 3 ou posterior &lt;https://gnu.org/licenses/gpl.html&gt;.
Este é um software livre: você é livre para alterá-lo e redistribuí-lo.
NÃO HÁ GARANTIA, na máxima extensão permitida em lei.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>“%1” desconsiderado: opções que esta versão não consegue ler</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>Segundos entre dois inícios, de 0 a 300 (padrão: o valor do perfil, senão 5).</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível ler o perfil “%1”: %2.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>“%1” já está em execução: não iniciado.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>Aguardando a janela de “%1”.</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>Sem aguardar janelas: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>não é uma entrada de aplicativo executável: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>não é um arquivo de chaves</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>nenhum grupo [Desktop Entry]</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>seu primeiro grupo não é [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>nenhuma chave Type</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type é %1, não Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>seu programa TryExec %1 não existe</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>nenhuma chave Exec</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>aspas desbalanceadas em Exec</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>nenhum programa em Exec</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>programa %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>o GLib não consegue carregá-la</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>diretório de trabalho %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>nenhum programa de terminal encontrado para Terminal=true</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>não foi possível carregar o GIO (libgio-2.0.so.0)</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>ela está oculta (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>entradas da área de trabalho não podem conter caracteres de controle como tabulações</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>no início da sessão, o systemd alteraria um nome de perfil que contém $, ` ou \ ou que é ~; renomeie o perfil primeiro</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>no início da sessão, o systemd alteraria o caminho do programa “%1”, que contém $, ` ou \</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>no início da sessão, o systemd alteraria a pasta “%1”, que contém % ou \</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>nenhuma pasta pessoal é conhecida</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>Erro %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>Ele não está marcado como programa: permita executá-lo nas propriedades do arquivo ou execute chmod +x nele.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>Ele precisa de direitos de administrador: inicie-o com “Iniciar como administrador” no menu dele.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>Não foi possível iniciar “%1”: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>Não foi possível iniciar %1 de %Ln programa do perfil “%2”:</numerusform>
            <numerusform>Não foi possível iniciar %1 de %Ln programas do perfil “%2”:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>Não encontrados, ignorados:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>A pasta em que ele deve iniciar não pode ser usada: escolha outra nas opções de início dele.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>Os argumentos dele não podem ser lidos como estão escritos: corrija-os nas opções de início dele.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>uma sessão Wayland não informa a qual programa uma janela pertence</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>não há tela</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>não foi possível carregar a libxcb (libxcb.so.1)</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>o servidor X não responde</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>Parar de iniciar programas</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>Adicione arquivos EXE primeiro.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>Arquivos executáveis (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>Atalhos (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>Selecionar arquivos EXE</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>Caminho não suportado</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>Este arquivo não pode ser mantido em um perfil, porque seu caminho contém uma quebra de linha ou começa ou termina com espaço em branco:
%1</numerusform>
            <numerusform>Estes arquivos não podem ser mantidos em um perfil, porque seus caminhos contêm uma quebra de linha ou começam ou terminam com espaço em branco:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>Selecionar perfil:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>Novo perfil</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>Excluir perfil</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>Programas a iniciar</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>Adicionar EXE(s)</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>Remover EXE selecionado</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>Intervalo entre inícios (segundos):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>Intervalo entre inícios (segundos)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>Executar EXEs com intervalo</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>O perfil “%1” não foi salvo: não foi possível lê-lo: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>Falha na leitura</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>O perfil “%1” não foi salvo: não é texto UTF-8.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>Não é texto UTF-8</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>O perfil “%1” não é texto UTF-8; ele é mostrado, mas não alterado.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>Não salvo</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>Nome inválido</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>Um nome de perfil não pode conter separadores de caminho, dois-pontos nem quebras de linha, nem ser “.” ou “..”.</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>Já existe</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>O perfil já existe.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>Digite o nome do perfil:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>Falha ao criar</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>Renomear perfil</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>Digite o novo nome do perfil:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>Falha ao renomear</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>Adicionar ao menu de aplicativos</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>Iniciar com a sessão</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>Renomear perfil…</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>Abrir pasta de perfis</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>um atalho de outro programa tem esse nome</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>Falha na entrada</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>um perfil cujo nome contém \ ou : não pode ser iniciado fora da janela; renomeie-o primeiro</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>Inicia os programas do perfil “%1”</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>Falha ao abrir a pasta</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Não foi possível abrir a pasta de perfis “%1”: nenhum gerenciador de arquivos pôde ser iniciado.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>O perfil “%1” não pode ser movido para a lixeira. Excluí-lo definitivamente?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>Arquivos em lotes (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>Não adicionados</translation>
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
        <translation>Abrir pasta do arquivo</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar caminho</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>Não foi possível abrir a pasta “%1”: nenhum gerenciador de arquivos pôde ser iniciado.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>Alterado no disco</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>O perfil “%1” foi alterado por outro programa; sua alteração não foi feita, e a lista agora mostra o arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>Não adicionado, pois não é um arquivo:
%1</numerusform>
            <numerusform>Não adicionados, pois não são arquivos:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>Parar (%1 de %Ln iniciado)</numerusform>
            <numerusform>Parar (%1 de %Ln iniciados)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>Parar (%1 de %Ln iniciado, próximo em %2)</numerusform>
            <numerusform>Parar (%1 de %Ln iniciados, próximo em %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>Adicionar ao menu Iniciar</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>Não adicionados, pois foram arrastados para serem movidos; arraste-os sem Shift para adicioná-los:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>Parar (%1/%Ln iniciado, %2 com falha)</numerusform>
            <numerusform>Parar (%1/%Ln iniciados, %2 com falha)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>Parar (%1/%Ln iniciado, %2 com falha, próximo em %3)</numerusform>
            <numerusform>Parar (%1/%Ln iniciados, %2 com falha, próximo em %3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>Não encontrado: %1. Ele fica neste perfil e volta a iniciar assim que o arquivo estiver lá.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; não é expandido: escreva o caminho completo</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>Uma linha indica um arquivo; dê ao programa seus argumentos nas opções de início</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 não encontrado: ignorado</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>Nenhum dos programas do perfil “%1” está presente.</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>A linha contém um caractere NUL, que nenhum nome de arquivo pode conter</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>Não foi possível criar a pasta de perfis “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível ler o perfil “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível salvar o perfil “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível criar o perfil “%1”: %2.</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>Mover o perfil “%1” para a Lixeira?</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>Mover o perfil “%1” para a lixeira?</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>O perfil “%1” não pode ser movido para a Lixeira. Excluí-lo definitivamente?</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível excluir o perfil “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>Não foi possível renomear o perfil “%1” para “%2”: %3.</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível adicionar a entrada de menu do perfil “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível adicionar a entrada de início de sessão do perfil “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível remover a entrada de menu do perfil “%1”: %2.</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>Não foi possível remover a entrada de início de sessão do perfil “%1”: %2.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>Não adicionado, pois já está na lista:
%1</numerusform>
            <numerusform>Não adicionados, pois já estão na lista:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>Falha ao iniciar %1
%2.</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>&amp;Opções de início…</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>Já em execução</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>“%1” já está em execução: não iniciado.</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Uma entrada da área de trabalho inicia como diz o próprio arquivo, com seus argumentos e sua pasta: estas opções não são oferecidas para ela.</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>Um atalho inicia como diz o próprio arquivo, com seus argumentos e sua pasta: estas opções não são oferecidas para ele.</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>Opções de início</translation>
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
        <translation>Como o perfil</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>Pausa depois</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>&amp;Pausa depois:</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>Esperar pela &amp;janela</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>Espera máxima pela janela</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>Esperar no &amp;máximo:</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>&amp;Não se já estiver em execução</translation>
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
        <translation>Argumentos como o programa os recebe</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>A pasta de trabalho do iniciador</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>Iniciar em</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>Pro&amp;curar…</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>&amp;Iniciar em:</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>Iniciar em</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>Suas opções de início não podem ser lidas: a linha fica como está e não é usada.</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>Pausa depois: %1 s</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>Espera pela janela, no máximo %1 s</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>Não iniciado se já estiver em execução</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>Argumentos: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>Inicia em: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>Não nesta sessão: o Wayland não informa a qual programa uma janela pertence.</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>Não aqui: não há tela para a janela dele.</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>Estes argumentos não podem ser separados: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>O programa não recebe argumentos.</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>Como o programa o recebe (%n):</numerusform>
            <numerusform>Como o programa os recebe (%n):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 já está em execução: ignorado</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>Aguardando a janela de %1</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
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
