<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Start the programs of profile &lt;name&gt;, then exit.</source>
        <translation>启动配置文件 &lt;名称&gt; 中的程序，然后退出。</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒数</translation>
    </message>
    <message>
        <source>Print the profile names, one a line, and exit.</source>
        <translation>列出配置文件名称，每行一个，然后退出。</translation>
    </message>
    <message>
        <source>Starts the programs of a profile one after another, with a pause between two starts.
Without options the window opens. Profiles are read from the folder
&quot;profiles&quot; in the working directory, here:
%1</source>
        <translation>依次启动一个配置文件中的程序，两次启动之间有一段间隔。
不带选项时打开窗口。配置文件从工作目录中的
“profiles”文件夹读取，此处为：
%1</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;.</source>
        <translation>未知选项“%1”。</translation>
    </message>
    <message>
        <source>Unknown options: %1.</source>
        <translation>未知选项：%1。</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>意外的参数“%1”。</translation>
    </message>
    <message>
        <source>Nothing to do: give &apos;%1&apos;, &apos;%2&apos;, &apos;%3&apos; or &apos;%4&apos;.</source>
        <translation>无事可做：请指定“%1”、“%2”、“%3”或“%4”。</translation>
    </message>
    <message>
        <source>Invalid delay &apos;%1&apos;: give a whole number of seconds from 0 to %2.</source>
        <translation>无效的延时“%1”：请指定 0 到 %2 之间的整数秒数。</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos;.</source>
        <translation>请尝试执行“%1”。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Never show a box: report problems on standard error only.</source>
        <translation>从不显示对话框：仅在标准错误输出中报告问题。</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; can be given only once.</source>
        <translation>选项“%1”只能指定一次。</translation>
    </message>
    <message>
        <source>Options &apos;%1&apos; and &apos;%2&apos; cannot be given together.</source>
        <translation>选项“%1”和“%2”不能同时指定。</translation>
    </message>
    <message>
        <source>Option &apos;%1&apos; goes with &apos;%2&apos; only.</source>
        <translation>选项“%1”只能与“%2”一起使用。</translation>
    </message>
    <message>
        <source>Usage: %1 [--run &lt;name&gt; [--delay &lt;seconds&gt;] [--no-dialog] | --list | --help | --version]</source>
        <translation>用法：%1 [--run &lt;名称&gt; [--delay &lt;秒数&gt;] [--no-dialog] | --list | --help | --version]</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>无法写入标准输出：%1</translation>
    </message>
    <message>
        <source>No profile &apos;%1&apos; in %2</source>
        <translation>%2 中没有配置文件“%1”</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not UTF-8 text</source>
        <translation>已跳过“%1”：不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>Skipped &apos;%1&apos;: not an existing file</source>
        <translation>已跳过“%1”：文件不存在</translation>
    </message>
    <message>
        <source>Cannot load the window: %1</source>
        <translation>无法加载窗口：%1</translation>
    </message>
    <message>
        <source>License GPLv3+: GNU GPL version 3 or later &lt;https://gnu.org/licenses/gpl.html&gt;.
This is free software: you are free to change and redistribute it.
There is NO WARRANTY, to the extent permitted by law.</source>
        <translation>许可证 GPLv3+：GNU GPL 第 3 版或更新版本 &lt;https://gnu.org/licenses/gpl.html&gt;。
本软件是自由软件：您可以自由修改和重新发布它。
在法律允许的范围内，不提供任何担保。</translation>
    </message>
    <message>
        <source>Ignored &apos;%1&apos;: options this version cannot read</source>
        <translation>已忽略“%1”：此版本无法读取的选项</translation>
    </message>
    <message>
        <source>Seconds between starts, 0 to 300 (the profile&apos;s, else 5).</source>
        <translation>两次启动之间的秒数，0 到 300（默认为配置文件中的值，否则为 5）。</translation>
    </message>
    <message>
        <source>Cannot read profile &apos;%1&apos;: %2.</source>
        <translation>无法读取配置文件“%1”：%2。</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>“%1”已在运行：未启动。</translation>
    </message>
    <message>
        <source>Waiting for the window of &apos;%1&apos;.</source>
        <translation>正在等待“%1”的窗口。</translation>
    </message>
    <message>
        <source>Not waiting for windows: %1</source>
        <translation>不等待窗口：%1</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>not a launchable application entry: %1</source>
        <translation>不是可启动的应用程序条目：%1</translation>
    </message>
    <message>
        <source>not a key file</source>
        <translation>不是键文件</translation>
    </message>
    <message>
        <source>no [Desktop Entry] group</source>
        <translation>没有 [Desktop Entry] 组</translation>
    </message>
    <message>
        <source>its first group is not [Desktop Entry]</source>
        <translation>其第一个组不是 [Desktop Entry]</translation>
    </message>
    <message>
        <source>no Type key</source>
        <translation>没有 Type 键</translation>
    </message>
    <message>
        <source>Type is %1, not Application</source>
        <translation>Type 为 %1，而不是 Application</translation>
    </message>
    <message>
        <source>its TryExec program %1 is missing</source>
        <translation>其 TryExec 程序 %1 不存在</translation>
    </message>
    <message>
        <source>no Exec key</source>
        <translation>没有 Exec 键</translation>
    </message>
    <message>
        <source>unbalanced quotes in Exec</source>
        <translation>Exec 中的引号不配对</translation>
    </message>
    <message>
        <source>no program in Exec</source>
        <translation>Exec 中没有程序</translation>
    </message>
    <message>
        <source>program %1</source>
        <translation>程序 %1</translation>
    </message>
    <message>
        <source>GLib cannot load it</source>
        <translation>GLib 无法加载它</translation>
    </message>
    <message>
        <source>working directory %1</source>
        <translation>工作目录 %1</translation>
    </message>
    <message>
        <source>no terminal program found for Terminal=true</source>
        <translation>找不到用于 Terminal=true 的终端程序</translation>
    </message>
    <message>
        <source>GIO (libgio-2.0.so.0) cannot be loaded</source>
        <translation>无法加载 GIO (libgio-2.0.so.0)</translation>
    </message>
    <message>
        <source>it is hidden (Hidden=true)</source>
        <translation>它已隐藏 (Hidden=true)</translation>
    </message>
</context>
<context>
    <name>DesktopShortcut</name>
    <message>
        <source>desktop entries cannot hold control characters such as tabs</source>
        <translation>桌面项不能包含制表符等控制字符</translation>
    </message>
    <message>
        <source>at login, systemd would change a profile name that holds $, ` or \ or is ~; rename the profile first</source>
        <translation>登录时，systemd 会更改含有 $、` 或 \ 或者为 ~ 的配置文件名称；请先重命名该配置文件</translation>
    </message>
    <message>
        <source>at login, systemd would change the program&apos;s path &apos;%1&apos;, which holds $, ` or \</source>
        <translation>登录时，systemd 会更改程序路径“%1”，因为其中含有 $、` 或 \</translation>
    </message>
    <message>
        <source>at login, systemd would change the folder &apos;%1&apos;, which holds % or \</source>
        <translation>登录时，systemd 会更改文件夹“%1”，因为其中含有 % 或 \</translation>
    </message>
    <message>
        <source>no home folder is known</source>
        <translation>无法确定主文件夹</translation>
    </message>
</context>
<context>
    <name>LaunchSequence</name>
    <message>
        <source>Error %1: %2</source>
        <translation>错误 %1：%2</translation>
    </message>
    <message>
        <source>It is not marked as a program: allow executing it in the file&apos;s Properties, or run chmod +x on it.</source>
        <translation>该文件未标记为程序：请在文件的“属性”中允许将其作为程序执行，或对其运行 chmod +x。</translation>
    </message>
    <message>
        <source>It needs administrator rights: start it with Start as Administrator from its menu.</source>
        <translation>它需要管理员权限：请通过其菜单中的“以管理员身份启动”来启动它。</translation>
    </message>
    <message>
        <source>Cannot start &apos;%1&apos;: %2</source>
        <translation>无法启动“%1”：%2</translation>
    </message>
    <message numerus="yes">
        <source>Could not start %1 of %Ln programs of profile &apos;%2&apos;:</source>
        <translation>
            <numerusform>配置文件“%2”的 %Ln 个程序中有 %1 个无法启动：</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found, passed over:</source>
        <translation>未找到，已跳过：</translation>
    </message>
    <message>
        <source>The folder it is to start in cannot be used: choose another one in its Start Options.</source>
        <translation>无法使用它的启动文件夹：请在它的启动选项中选择另一个文件夹。</translation>
    </message>
    <message>
        <source>Its arguments cannot be read as they are written: correct them in its Start Options.</source>
        <translation>无法按所写的样子读取它的参数：请在它的启动选项中更正。</translation>
    </message>
    <message>
        <source>a Wayland session does not tell which program a window is of</source>
        <translation>Wayland 会话不会告知窗口属于哪个程序</translation>
    </message>
    <message>
        <source>there is no display</source>
        <translation>没有显示器</translation>
    </message>
    <message>
        <source>libxcb (libxcb.so.1) cannot be loaded</source>
        <translation>无法加载 libxcb (libxcb.so.1)</translation>
    </message>
    <message>
        <source>the X server does not answer</source>
        <translation>X 服务器没有响应</translation>
    </message>
</context>
<context>
    <name>MultiProfileLauncher</name>
    <message>
        <source>Stop starting programs</source>
        <translation>停止启动程序</translation>
    </message>
    <message>
        <source>No Files</source>
        <translation>没有文件</translation>
    </message>
    <message>
        <source>Please add EXE files first.</source>
        <translation>请先添加 EXE 文件。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Executable Files (*.exe)</source>
        <translation>可执行文件 (*.exe)</translation>
    </message>
    <message>
        <source>Shortcuts (*.lnk)</source>
        <translation>快捷方式 (*.lnk)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Select EXE Files</source>
        <translation>选择 EXE 文件</translation>
    </message>
    <message>
        <source>Unsupported Path</source>
        <translation>不支持的路径</translation>
    </message>
    <message numerus="yes">
        <source>These files cannot be kept in a profile, because their paths hold a line break or begin or end with white space:
%1</source>
        <translation>
            <numerusform>这些文件无法保存在配置文件中，因为其路径包含换行符，或以空白字符开头或结尾：
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Simple Dovrant</source>
        <translation>Simple Dovrant</translation>
    </message>
    <message>
        <source>Select Profile:</source>
        <translation>选择配置文件：</translation>
    </message>
    <message>
        <source>New Profile</source>
        <translation>新建配置文件</translation>
    </message>
    <message>
        <source>Delete Profile</source>
        <translation>删除配置文件</translation>
    </message>
    <message>
        <source>Programs to start</source>
        <translation>要启动的程序</translation>
    </message>
    <message>
        <source>Add EXE(s)</source>
        <translation>添加 EXE</translation>
    </message>
    <message>
        <source>Remove Selected EXE</source>
        <translation>移除所选 EXE</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delay between launches (seconds):</source>
        <translation>启动间隔（秒）：</translation>
    </message>
    <message>
        <source>Delay between launches (seconds)</source>
        <translation>启动间隔（秒）</translation>
    </message>
    <message>
        <source>Run EXEs with Delay</source>
        <translation>按间隔运行 EXE</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it could not be read: %2.</source>
        <translation>配置文件“%1”无法读取，因此未保存：%2。</translation>
    </message>
    <message>
        <source>Read Failed</source>
        <translation>读取失败</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was not saved: it is not UTF-8 text.</source>
        <translation>配置文件“%1”不是 UTF-8 文本，因此未保存。</translation>
    </message>
    <message>
        <source>Not UTF-8 Text</source>
        <translation>不是 UTF-8 文本</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; is not UTF-8 text; it is shown but not changed.</source>
        <translation>配置文件“%1”不是 UTF-8 文本；仅显示，不会更改。</translation>
    </message>
    <message>
        <source>Not Saved</source>
        <translation>未保存</translation>
    </message>
    <message>
        <source>Save Failed</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Invalid Name</source>
        <translation>名称无效</translation>
    </message>
    <message>
        <source>A profile name cannot contain path separators, colons or line breaks, and cannot be &quot;.&quot; or &quot;..&quot;.</source>
        <translation>配置文件名称不能包含路径分隔符、冒号或换行符，也不能是“.”或“..”。</translation>
    </message>
    <message>
        <source>Exists</source>
        <translation>已存在</translation>
    </message>
    <message>
        <source>Profile already exists.</source>
        <translation>配置文件已存在。</translation>
    </message>
    <message>
        <source>Enter profile name:</source>
        <translation>输入配置文件名称：</translation>
    </message>
    <message>
        <source>Create Failed</source>
        <translation>创建失败</translation>
    </message>
    <message>
        <source>Delete Failed</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>Rename Profile</source>
        <translation>重命名配置文件</translation>
    </message>
    <message>
        <source>Enter new profile name:</source>
        <translation>输入新的配置文件名称：</translation>
    </message>
    <message>
        <source>Rename Failed</source>
        <translation>重命名失败</translation>
    </message>
    <message>
        <source>Add to Applications Menu</source>
        <translation>添加到应用程序菜单</translation>
    </message>
    <message>
        <source>Start at Login</source>
        <translation>登录时启动</translation>
    </message>
    <message>
        <source>Rename Profile...</source>
        <translation>重命名配置文件...</translation>
    </message>
    <message>
        <source>Open Profiles Folder</source>
        <translation>打开配置文件文件夹</translation>
    </message>
    <message>
        <source>a shortcut of another program has that name</source>
        <translation>已有其他程序的同名快捷方式</translation>
    </message>
    <message>
        <source>Shortcut Failed</source>
        <translation>快捷方式操作失败</translation>
    </message>
    <message>
        <source>a profile whose name holds \ or : cannot be started from outside the window; rename it first</source>
        <translation>名称中含有 \ 或 : 的配置文件无法从窗口外启动；请先重命名</translation>
    </message>
    <message>
        <source>Start the programs of profile &apos;%1&apos;</source>
        <translation>启动配置文件“%1”中的程序</translation>
    </message>
    <message>
        <source>Open Folder Failed</source>
        <translation>打开文件夹失败</translation>
    </message>
    <message>
        <source>Could not open the profiles folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>无法打开配置文件文件夹“%1”：无法启动任何文件管理器。</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Trash. Delete it for good?</source>
        <translation>无法将配置文件“%1”移到回收站。要永久删除它吗？</translation>
    </message>
    <message>
        <source>Batch Files (*.bat *.cmd)</source>
        <translation>批处理文件 (*.bat *.cmd)</translation>
    </message>
    <message>
        <source>&apos;%1&apos;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Not Added</source>
        <translation>未添加</translation>
    </message>
    <message>
        <source>Start This Program</source>
        <translation>启动此程序</translation>
    </message>
    <message>
        <source>Start as Administrator</source>
        <translation>以管理员身份启动</translation>
    </message>
    <message>
        <source>Open Containing Folder</source>
        <translation>打开所在文件夹</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>复制路径</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Could not open the folder &apos;%1&apos;: no file manager could be started.</source>
        <translation>无法打开文件夹“%1”：无法启动任何文件管理器。</translation>
    </message>
    <message>
        <source>Changed on Disk</source>
        <translation>磁盘上的文件已更改</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; was changed by another program; your change was not made, and the list now shows the file.</source>
        <translation>配置文件“%1”已被其他程序更改；您的更改未执行，列表现在显示的是该文件的内容。</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are not files:
%1</source>
        <translation>
            <numerusform>以下项目不是文件，未添加：
%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started)</source>
        <translation>
            <numerusform>停止（已启动 %1/%Ln）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, next in %2)</source>
        <translation>
            <numerusform>停止（已启动 %1/%Ln，%2 后启动下一个）</numerusform>
        </translation>
    </message>
    <message>
        <source>Add to Start Menu</source>
        <translation>添加到“开始”菜单</translation>
    </message>
    <message>
        <source>Not added, since they were dragged to be moved; drag them without Shift to add them:</source>
        <translation>以下项目是拖动来移动的，未添加；不按 Shift 拖动即可添加：</translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed)</source>
        <translation>
            <numerusform>停止（已启动 %1/%Ln，%2 个失败）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stop (%1 of %Ln started, %2 failed, next in %3)</source>
        <translation>
            <numerusform>停止（已启动 %1/%Ln，%2 个失败，%3 后启动下一个）</numerusform>
        </translation>
    </message>
    <message>
        <source>Not found: %1. It stays in this profile, and starts again once the file is there.</source>
        <translation>未找到：%1。它仍保留在此配置文件中，文件恢复后即会再次启动。</translation>
    </message>
    <message>
        <source>&apos;~&apos; is not expanded: write the whole path</source>
        <translation>不会展开“~”：请写出完整路径</translation>
    </message>
    <message>
        <source>A line names one file; give the program its arguments in its Start Options</source>
        <translation>一行只指定一个文件；请在程序的启动选项中给出其参数</translation>
    </message>
    <message>
        <source>%1 not found: passed over</source>
        <translation>未找到 %1：已跳过</translation>
    </message>
    <message>
        <source>None of the programs of profile &apos;%1&apos; is there.</source>
        <translation>配置文件“%1”中的程序都不存在。</translation>
    </message>
    <message>
        <source>The line holds a NUL character, which no file name can hold</source>
        <translation>该行包含 NUL 字符，而任何文件名都不能包含该字符</translation>
    </message>
    <message>
        <source>Cannot create the profiles directory &apos;%1&apos;: %2.</source>
        <translation>无法创建配置文件文件夹“%1”：%2。</translation>
    </message>
    <message>
        <source>Could not read profile &apos;%1&apos;: %2.</source>
        <translation>无法读取配置文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Could not save profile &apos;%1&apos;: %2.</source>
        <translation>无法保存配置文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Could not create profile &apos;%1&apos;: %2.</source>
        <translation>无法创建配置文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Recycle Bin?</source>
        <translation>要将配置文件“%1”移到回收站吗？</translation>
    </message>
    <message>
        <source>Move profile &apos;%1&apos; to the Trash?</source>
        <translation>要将配置文件“%1”移到回收站吗？</translation>
    </message>
    <message>
        <source>Profile &apos;%1&apos; cannot be moved to the Recycle Bin. Delete it for good?</source>
        <translation>无法将配置文件“%1”移到回收站。要永久删除它吗？</translation>
    </message>
    <message>
        <source>Could not delete profile &apos;%1&apos;: %2.</source>
        <translation>无法删除配置文件“%1”：%2。</translation>
    </message>
    <message>
        <source>Could not rename profile &apos;%1&apos; to &apos;%2&apos;: %3.</source>
        <translation>无法将配置文件“%1”重命名为“%2”：%3。</translation>
    </message>
    <message>
        <source>Could not add the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>无法添加配置文件“%1”的菜单项：%2。</translation>
    </message>
    <message>
        <source>Could not add the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>无法添加配置文件“%1”的登录项：%2。</translation>
    </message>
    <message>
        <source>Could not remove the menu entry of profile &apos;%1&apos;: %2.</source>
        <translation>无法移除配置文件“%1”的菜单项：%2。</translation>
    </message>
    <message>
        <source>Could not remove the login entry of profile &apos;%1&apos;: %2.</source>
        <translation>无法移除配置文件“%1”的登录项：%2。</translation>
    </message>
    <message numerus="yes">
        <source>Not added, since they are in the list already:
%1</source>
        <translation>
            <numerusform>以下文件已在列表中，未添加：
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to start %1
%2.</source>
        <translation>无法启动 %1
%2。</translation>
    </message>
    <message>
        <source>Start &amp;Options…</source>
        <translation>启动选项(&amp;O)...</translation>
    </message>
    <message>
        <source>Already Running</source>
        <translation>已在运行</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already runs: not started.</source>
        <translation>“%1”已在运行：未启动。</translation>
    </message>
    <message>
        <source>A desktop entry starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>桌面项按其自身文件的规定，以其自带的参数和文件夹启动：不为它提供这些选项。</translation>
    </message>
    <message>
        <source>A shortcut starts as its own file says, with its arguments and folder: these choices are not offered for it.</source>
        <translation>快捷方式按其自身文件的规定，以其自带的参数和文件夹启动：不为它提供这些选项。</translation>
    </message>
    <message>
        <source>Start Options</source>
        <translation>启动选项</translation>
    </message>
    <message>
        <source>Program:</source>
        <translation>程序：</translation>
    </message>
    <message>
        <source> s</source>
        <comment>after a number of seconds</comment>
        <translation> 秒</translation>
    </message>
    <message>
        <source>As the profile</source>
        <translation>跟随配置文件</translation>
    </message>
    <message>
        <source>Pause after it</source>
        <translation>之后暂停</translation>
    </message>
    <message>
        <source>&amp;Pause after it:</source>
        <translation>之后暂停(&amp;P)：</translation>
    </message>
    <message>
        <source>&amp;Wait for its window</source>
        <translation>等待其窗口(&amp;W)</translation>
    </message>
    <message>
        <source>Longest wait for its window</source>
        <translation>等待其窗口的最长时间</translation>
    </message>
    <message>
        <source>Wait at &amp;most:</source>
        <translation>最长等待(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Not when it already runs</source>
        <translation>已在运行时不启动(&amp;N)</translation>
    </message>
    <message>
        <source>Arguments</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>&amp;Arguments:</source>
        <translation>参数(&amp;A)：</translation>
    </message>
    <message>
        <source>Arguments as the program gets them</source>
        <translation>程序收到的参数</translation>
    </message>
    <message>
        <source>The launcher&apos;s working folder</source>
        <translation>启动器的工作文件夹</translation>
    </message>
    <message>
        <source>Start in</source>
        <translation>起始位置</translation>
    </message>
    <message>
        <source>&amp;Browse…</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>S&amp;tart in:</source>
        <translation>起始位置(&amp;T)：</translation>
    </message>
    <message>
        <source>Start In</source>
        <translation>起始位置</translation>
    </message>
    <message>
        <source>Its start options cannot be read: the line is kept as it is, and not used.</source>
        <translation>无法读取其启动选项：该行保持原样，不予使用。</translation>
    </message>
    <message>
        <source>Pause after it: %1 s</source>
        <translation>之后暂停：%1 秒</translation>
    </message>
    <message>
        <source>Waits for its window, at most %1 s</source>
        <translation>等待其窗口，最长 %1 秒</translation>
    </message>
    <message>
        <source>Not started when it already runs</source>
        <translation>已在运行时不启动</translation>
    </message>
    <message>
        <source>Arguments: %1</source>
        <translation>参数：%1</translation>
    </message>
    <message>
        <source>Starts in: %1</source>
        <translation>起始位置：%1</translation>
    </message>
    <message>
        <source>Not in this session: Wayland does not tell which program a window belongs to.</source>
        <translation>在此会话中不可用：Wayland 不会告知窗口属于哪个程序。</translation>
    </message>
    <message>
        <source>Not here: there is no display for its window.</source>
        <translation>此处不可用：没有可显示其窗口的显示器。</translation>
    </message>
    <message>
        <source>These arguments cannot be split: %1</source>
        <translation>这些参数无法拆分：%1</translation>
    </message>
    <message>
        <source>The program gets no arguments.</source>
        <translation>程序不接收参数。</translation>
    </message>
    <message numerus="yes">
        <source>As the program gets them (%n):</source>
        <translation>
            <numerusform>程序收到的参数（%n 个）：</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 already runs: passed over</source>
        <translation>%1 已在运行：已跳过</translation>
    </message>
    <message>
        <source>Waiting for the window of %1</source>
        <translation>正在等待 %1 的窗口</translation>
    </message>
</context>
<context>
    <name>ProfileFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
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
