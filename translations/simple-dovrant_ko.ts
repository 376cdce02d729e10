<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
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
        <translation>이 도움말을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>버전을 표시하고 종료합니다.</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>&lt;이름&gt; 프로필의 프로그램을 시작한 후 종료합니다.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>초</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>프로필 이름을 한 줄에 하나씩 출력하고 종료합니다.</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>프로필의 프로그램을 차례로 시작하며, 시작과 시작 사이에 간격을 둡니다.
옵션 없이 실행하면 창이 열립니다. 프로필은 작업 디렉터리의
“profiles” 폴더에서 읽습니다. 여기서는 다음 위치입니다:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>알 수 없는 옵션 “%1”입니다.</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>알 수 없는 옵션: %1.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>예기치 않은 인수 “%1”입니다.</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>할 일이 없습니다: “%1”, “%2”, “%3”, “%4” 중 하나를 지정하십시오.</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>잘못된 간격 “%1”: 0에서 %2 사이의 정수로 초를 지정하십시오.</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>자세한 내용은 “%1” 명령을 실행하십시오.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>대화 상자를 표시하지 않고 문제를 표준 오류로만 보고합니다.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>“%1” 옵션은 한 번만 지정할 수 있습니다.</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>“%1” 및 “%2” 옵션은 함께 지정할 수 없습니다.</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>“%1” 옵션은 “%2” 옵션과 함께만 쓸 수 있습니다.</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>사용법: %1 [--run &lt;이름&gt; [--delay &lt;초&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>표준 출력에 쓸 수 없습니다: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>%2에 “%1” 프로필이 없습니다</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>“%1” 건너뜀: UTF-8 텍스트가 아님</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>“%1” 건너뜀: 존재하는 파일이 아님</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>창을 불러올 수 없습니다: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>라이선스 GPLv3+: GNU GPL 버전 3 이상 &lt;https://gnu.org/licenses/gpl.html&gt;.
이 프로그램은 자유 소프트웨어입니다. 자유롭게 바꾸고 다시 배포할 수 있습니다.
법이 허용하는 한도 안에서 어떠한 보증도 하지 않습니다.</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>“%1” 무시함: 이 버전에서 읽을 수 없는 옵션</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>시작 간격(초), 0~300(기본값은 프로필의 값, 없으면 5).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>“%1”은(는) 이미 실행 중: 시작하지 않음.</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>“%1”의 창을 기다리는 중입니다.</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>창을 기다리지 않음: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>실행할 수 있는 응용 프로그램 항목이 아님: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>키 파일이 아님</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>[Desktop Entry] 그룹이 없음</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>첫 번째 그룹이 [Desktop Entry]가 아님</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>Type 키가 없음</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type이 Application이 아니라 %1임</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>TryExec 프로그램 %1이(가) 없음</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>Exec 키가 없음</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>Exec의 따옴표 짝이 맞지 않음</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>Exec에 프로그램이 없음</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>프로그램 %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib에서 불러올 수 없음</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>작업 디렉터리 %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>Terminal=true에 쓸 터미널 프로그램을 찾을 수 없음</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>GIO(libgio-2.0.so.0)를 불러올 수 없음</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>숨겨져 있음(Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>데스크톱 항목에는 탭 같은 제어 문자를 넣을 수 없음</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>로그인할 때 systemd가 $, ` 또는 \ 문자가 있거나 ~인 프로필 이름을 바꿔 버립니다. 먼저 프로필 이름을 바꾸십시오</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>로그인할 때 systemd가 $, ` 또는 \ 문자가 있는 프로그램 경로 “%1”을(를) 바꿔 버립니다</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>로그인할 때 systemd가 % 또는 \ 문자가 있는 폴더 “%1”을(를) 바꿔 버립니다</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>홈 폴더를 알 수 없음</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>오류 %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>프로그램으로 표시되어 있지 않습니다. 파일 속성에서 실행을 허용하거나 chmod +x 명령을 실행하십시오.</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>관리자 권한이 필요합니다. 메뉴의 “관리자 권한으로 시작”으로 시작하십시오.</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>“%1”을(를) 시작할 수 없습니다: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>“%2” 프로필의 프로그램 %Ln개 중 %1개를 시작할 수 없습니다:</numerusform>
        </translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>시작할 폴더를 사용할 수 없습니다. 시작 옵션에서 다른 폴더를 선택하십시오.</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>인수를 쓰인 그대로 읽을 수 없습니다. 시작 옵션에서 고치십시오.</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>Wayland 세션은 창이 어느 프로그램의 것인지 알려 주지 않음</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>디스플레이가 없음</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>libxcb(libxcb.so.1)를 불러올 수 없음</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>X 서버가 응답하지 않음</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>프로그램 시작 중지</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>파일 없음</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>먼저 EXE 파일을 추가하십시오.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>Failed to start %1
%2</source>
        <translation>다음을 시작하지 못했습니다: %1
%2</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>실행 파일 (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>바로 가기 (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>EXE 파일 선택</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>지원되지 않는 경로</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>다음 파일은 경로에 줄 바꿈이 있거나 경로가 공백으로 시작하거나 끝나므로 프로필에 넣을 수 없습니다:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필 폴더를 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>프로필 선택:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>프로필 삭제</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>시작할 프로그램</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>EXE 추가</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>선택한 EXE 제거</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>실행 간격(초):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>실행 간격(초)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>간격을 두고 EXE 실행</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>“%1” 프로필을 읽을 수 없어 저장하지 않았습니다: %2.</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>읽기 실패</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필을 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>“%1” 프로필은 UTF-8 텍스트가 아니므로 저장하지 않았습니다.</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>UTF-8 텍스트 아님</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>“%1” 프로필은 UTF-8 텍스트가 아닙니다. 표시는 되지만 변경되지 않습니다.</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>저장 안 됨</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>저장 실패</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필을 저장할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>잘못된 이름</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>프로필 이름에는 경로 구분 기호, 콜론, 줄 바꿈을 넣을 수 없으며 “.” 또는 “..”일 수 없습니다.</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>이미 있음</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>프로필이 이미 있습니다.</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>프로필 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>만들기 실패</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete profile &apos;%1&apos;?</source>
        <translation>“%1” 프로필을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>삭제 실패</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필을 삭제할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>프로필 이름 바꾸기</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>새 프로필 이름을 입력하십시오:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>이름 바꾸기 실패</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3</source>
        <translation>“%1” 프로필의 이름을 “%2”(으)로 바꿀 수 없습니다: %3</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>응용 프로그램 메뉴에 추가</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>로그인할 때 시작</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>프로필 이름 바꾸기...</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>프로필 폴더 열기</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필의 메뉴 항목을 추가할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필의 로그인 항목을 추가할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필의 메뉴 항목을 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2</source>
        <translation>“%1” 프로필의 로그인 항목을 제거할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>같은 이름의 다른 프로그램 바로 가기가 있습니다</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>바로 가기 실패</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>이름에 \ 또는 : 문자가 있는 프로필은 창 밖에서 시작할 수 없습니다. 먼저 이름을 바꾸십시오</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>“%1” 프로필의 프로그램 시작</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>폴더 열기 실패</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>“%1” 프로필 폴더를 열 수 없습니다: 시작할 수 있는 파일 관리자가 없습니다.</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>“%1” 프로필을 휴지통으로 옮길 수 없습니다. 완전히 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>배치 파일 (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>추가되지 않음</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>이 프로그램 시작</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>관리자 권한으로 시작</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>포함된 폴더 열기</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>경로 복사</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>제거</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>“%1” 폴더를 열 수 없습니다: 시작할 수 있는 파일 관리자가 없습니다.</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>디스크에서 변경됨</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>“%1” 프로필이 다른 프로그램에 의해 변경되었습니다. 변경 내용은 적용되지 않았으며, 목록에는 이제 파일 내용이 표시됩니다.</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>파일이 아니므로 추가되지 않았습니다:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>중지(%Ln개 중 %1개 시작됨)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>중지(%Ln개 중 %1개 시작됨, %2 후 다음 시작)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>시작 메뉴에 추가</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>이동하도록 끌어 놓았으므로 추가되지 않았습니다. 추가하려면 Shift 없이 끌어 놓으세요:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>중지(%Ln개 중 %1개 시작됨, %2개 실패)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>중지(%Ln개 중 %1개 시작, %2개 실패, %3 후 다음)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>찾을 수 없음: %1. 이 프로필에 남아 있으며, 파일이 다시 생기면 다시 시작됩니다.</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos;는 확장되지 않습니다: 전체 경로를 쓰세요</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>한 줄은 파일 하나를 가리킵니다. 프로그램의 인수는 시작 옵션에서 지정하세요</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1을(를) 찾을 수 없음: 건너뜀</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>“%1” 프로필의 프로그램이 하나도 없습니다.</translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1은(는) 이미 실행 중: 건너뜀</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>%1의 창을 기다리는 중</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>일반 파일이 아님</translation>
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
