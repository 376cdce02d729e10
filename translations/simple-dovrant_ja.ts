<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>プロファイル &lt;名前&gt; のプログラムを起動して終了します。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>プロファイル名を 1 行に 1 つずつ出力して終了します。</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>プロファイルのプログラムを、起動の間に間隔を空けて順に起動します。
オプションなしではウィンドウが開きます。プロファイルは作業ディレクトリの
「profiles」フォルダーから読み込まれます。ここでは次の場所です:
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>不明なオプション「%1」です。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>不明なオプション: %1。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>予期しない引数「%1」です。</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>何もすることがありません。「%1」、「%2」、「%3」、「%4」のいずれかを指定してください。</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>無効な間隔「%1」: 0 から %2 までの整数の秒数を指定してください。</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>詳しくは「%1」を実行してください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>ダイアログを表示せず、問題は標準エラー出力にのみ報告します。</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>オプション「%1」は 1 回しか指定できません。</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>オプション「%1」と「%2」は同時に指定できません。</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>オプション「%1」は「%2」と一緒にしか指定できません。</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>使い方: %1 [--run &lt;名前&gt; [--delay &lt;秒数&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>標準出力に書き込めません: %1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>%2 にプロファイル「%1」がありません</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>「%1」をスキップしました: UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>「%1」をスキップしました: 存在するファイルではありません</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>ウィンドウを読み込めません: %1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>ライセンス GPLv3+: GNU GPL バージョン 3 以降 &lt;https://gnu.org/licenses/gpl.html&gt;。
これはフリーソフトウェアです。自由に変更および再配布できます。
法律で認められる範囲で、一切の保証はありません。</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>「%1」を無視しました: このバージョンでは読み取れないオプションです</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>起動と起動の間の秒数、0～300 (既定値はプロファイルの値、なければ 5)。</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」を読み込めません: %2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>「%1」は既に実行中です: 起動しませんでした。</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>「%1」のウィンドウを待っています。</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>ウィンドウを待ちません: %1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>起動可能なアプリケーション エントリではありません: %1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>キー ファイルではありません</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>[Desktop Entry] グループがありません</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>最初のグループが [Desktop Entry] ではありません</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>Type キーがありません</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type が Application ではなく %1 です</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>TryExec のプログラム %1 がありません</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>Exec キーがありません</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>Exec の引用符が対になっていません</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>Exec にプログラムがありません</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>プログラム %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib で読み込めません</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>作業ディレクトリ %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>Terminal=true に使う端末プログラムが見つかりません</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>GIO (libgio-2.0.so.0) を読み込めません</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>非表示になっています (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>デスクトップ エントリにはタブなどの制御文字を含めることができません</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>ログイン時に systemd は $、`、\ を含む、または ~ であるプロファイル名を変更してしまいます。先にプロファイル名を変更してください</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>ログイン時に systemd は、$、`、\ を含むプログラムのパス「%1」を変更してしまいます</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>ログイン時に systemd は、% または \ を含むフォルダー「%1」を変更してしまいます</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>ホーム フォルダーが不明です</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>エラー %1: %2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>プログラムとしてマークされていません。ファイルのプロパティで実行を許可するか、chmod +x を実行してください。</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>管理者権限が必要です。メニューの「管理者として起動」で起動してください。</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>「%1」を起動できません: %2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>プロファイル「%2」の %Ln 個のプログラムのうち %1 個を起動できませんでした:</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>見つからないため飛ばしたもの:</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>起動するフォルダーを使用できません。起動オプションで別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>引数を書かれたとおりに読み取れません。起動オプションで修正してください。</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>Wayland セッションでは、ウィンドウがどのプログラムのものか分かりません</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>ディスプレイがありません</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>libxcb (libxcb.so.1) を読み込めません</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>X サーバーが応答しません</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>プログラムの起動を中止</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>ファイルがありません</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>先に EXE ファイルを追加してください。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>実行ファイル (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>ショートカット (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>EXE ファイルの選択</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>サポートされていないパス</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>次のファイルは、パスに改行が含まれているか、先頭または末尾が空白文字であるため、プロファイルに保存できません:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>プロファイル:</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>新規プロファイル</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>プロファイル削除</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>起動するプログラム</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>EXE を追加</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>選択した EXE を削除</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>起動の間隔 (秒):</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>起動の間隔 (秒)</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>間隔を空けて EXE を実行</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>プロファイル「%1」は読み込めなかったため、保存されませんでした: %2。</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>読み込みエラー</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>プロファイル「%1」は UTF-8 テキストではないため、保存されませんでした。</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>UTF-8 テキストではありません</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>プロファイル「%1」は UTF-8 テキストではないため、表示のみ行い、変更しません。</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>保存されませんでした</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存エラー</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>無効な名前</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>プロファイル名には、パス区切り文字、コロン、改行を含めることはできません。また、「.」や「..」にすることもできません。</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>既に存在します</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>プロファイルは既に存在します。</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>プロファイル名を入力してください:</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>作成エラー</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>削除エラー</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>プロファイル名の変更</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>新しいプロファイル名を入力してください:</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>名前の変更エラー</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>アプリケーション メニューに追加</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>プロファイル名の変更...</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>プロファイル フォルダーを開く</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>同じ名前の別のプログラムのショートカットがあります</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>ショートカット エラー</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>名前に \ または : を含むプロファイルはウィンドウの外から起動できません。先に名前を変更してください</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>プロファイル「%1」のプログラムを起動</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>フォルダーを開けません</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>プロファイル フォルダー「%1」を開けませんでした: ファイル マネージャーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>プロファイル「%1」をごみ箱に移動できません。完全に削除しますか？</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>バッチ ファイル (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>追加されませんでした</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>このプログラムを起動</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>管理者として起動</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>ファイルの場所を開く</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>パスをコピー</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>フォルダー「%1」を開けませんでした: ファイル マネージャーを起動できませんでした。</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>ディスク上で変更されました</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>プロファイル「%1」は別のプログラムによって変更されました。あなたの変更は行われず、一覧には現在のファイルの内容が表示されています。</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>ファイルではないため追加されませんでした:
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>中止 (%Ln 個中 %1 個を起動済み)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>中止 (%Ln 個中 %1 個を起動済み、次は %2 後)</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>スタート メニューに追加</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>移動するためにドラッグされたため追加されませんでした。追加するには Shift を押さずにドラッグしてください:</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>中止 (%Ln 個中 %1 個を起動済み、%2 個が失敗)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>中止 (%Ln 個中 %1 個を起動済み、%2 個が失敗、次は %3 後)</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>見つかりません: %1。このプロファイルに残り、ファイルが戻ればまた起動します。</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>&apos;~&apos; は展開されません: パスをすべて書いてください</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>1 行は 1 つのファイルを示します。プログラムの引数は起動オプションで指定してください</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>%1 が見つかりません: 飛ばしました</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>プロファイル「%1」のプログラムはどれも見つかりません。</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>この行には NUL 文字が含まれていますが、ファイル名に NUL 文字は使えません</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>プロファイル フォルダー「%1」を作成できません: %2。</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」を読み込めませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」を保存できませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」を作成できませんでした: %2。</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>プロファイル「%1」をごみ箱に移動しますか？</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>プロファイル「%1」をごみ箱に移動しますか？</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>プロファイル「%1」をごみ箱に移動できません。完全に削除しますか？</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」を削除できませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>プロファイル「%1」の名前を「%2」に変更できませんでした: %3。</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」のメニュー項目を追加できませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」のログイン項目を追加できませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」のメニュー項目を削除できませんでした: %2。</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>プロファイル「%1」のログイン項目を削除できませんでした: %2。</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>既にリストにあるため追加されませんでした:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>%1 を起動できませんでした
%2。</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>起動オプション(&amp;O)...</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>すでに実行中</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>「%1」はすでに実行中です: 起動しません。</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>デスクトップエントリーは、そのファイル自身の指定どおりに、その引数とフォルダーで起動します。これらの選択肢は使えません。</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>ショートカットは、そのファイル自身の指定どおりに、その引数とフォルダーで起動します。これらの選択肢は使えません。</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>起動オプション</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>プログラム:</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> 秒</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>プロファイルに従う</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>起動後の待ち時間</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>起動後の待ち時間(&amp;P):</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>ウィンドウを待つ(&amp;W)</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>ウィンドウを待つ最長時間</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>最長待ち時間(&amp;M):</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>実行中なら起動しない(&amp;N)</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>引数</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>引数(&amp;A):</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>プログラムが受け取る引数</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>ランチャーの作業フォルダー</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>作業フォルダー</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>参照(&amp;B)...</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>作業フォルダー(&amp;T):</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>作業フォルダー</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>起動オプションを読み取れません: 行はそのまま残され、使われません。</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>起動後の待ち時間: %1 秒</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>ウィンドウを待つ (最長 %1 秒)</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>実行中なら起動しない</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>引数: %1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>作業フォルダー: %1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>このセッションでは使えません: Wayland はウィンドウがどのプログラムのものかを知らせません。</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>ここでは使えません: ウィンドウを表示するディスプレイがありません。</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>この引数は分割できません: %1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>プログラムは引数を受け取りません。</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>プログラムが受け取る形 (%n 個):</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 は既に実行中です: 飛ばしました</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>%1 のウィンドウを待っています</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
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
